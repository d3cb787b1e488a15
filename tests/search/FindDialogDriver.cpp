#include "FindDialogDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frmFind.h"

void whileFindIsOpen(const std::function<void()>& open, const std::function<void(frmFind&)>& drive) {
    bool ran = false;
    QTimer timer;  // dies with this call, so it can never fire into a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ran = true;
        auto* dialog = qobject_cast<frmFind*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the find dialog is not open";
            return;
        }
        // qWaitForWindowActive would answer at once: a dialog counts as active while its
        // transient parent is. Wait until it really is the active window.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        drive(*dialog);
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the find dialog was left open";
            dialog->done(QDialog::Rejected);
        }
    });
    timer.start(0);
    open();
    EXPECT_TRUE(ran) << "the command returned without running a modal dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
