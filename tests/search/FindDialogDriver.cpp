#include "FindDialogDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frmFind.h"
#include "frmReplace.h"

namespace {

template <typename Dialog>
void whileOpen(const std::function<void()>& open, const std::function<void(Dialog&)>& drive) {
    bool ran = false;
    QTimer timer;  // dies with this call, so it can never fire into a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ran = true;
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the dialog is not open";
            return;
        }
        // qWaitForWindowActive would answer at once: a dialog counts as active while its
        // transient parent is. Wait until it really is the active window.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        drive(*dialog);
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->done(QDialog::Rejected);
        }
    });
    timer.start(0);
    open();
    EXPECT_TRUE(ran) << "the command returned without running a modal dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

void whileFindIsOpen(const std::function<void()>& open, const std::function<void(frmFind&)>& drive) {
    whileOpen<frmFind>(open, drive);
}

void whileReplaceIsOpen(const std::function<void()>& open, const std::function<void(frmReplace&)>& drive) {
    whileOpen<frmReplace>(open, drive);
}
