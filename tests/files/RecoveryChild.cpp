// The editor as a child process for the crash-recovery test: it starts as the program does,
// opens the file named on its command line, types into it and into the first document through
// real key events, says "typed" on its standard output and then runs until it is killed.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "AppIdentity.h"
#include "UiServices.h"
#include "frmMDI.h"

namespace {

// No dialog may appear in this run; if one does, it is reported on standard error.
class SilentUiServices : public UiServices {
public:
    Button messageBox(QWidget*, const QString& text, const QString&, Buttons buttons, Icon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return buttons == Buttons::Ok ? Button::Ok : Button::No;
    }
    int choose(QWidget*, const QString& text, const QString&, const QStringList&, int, int escapeChoice) override {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        return escapeChoice;
    }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseOdiaFont(QWidget*, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    std::optional<std::vector<UserWord>> editUserWords(QWidget*, const std::vector<UserWord>&,
                                                       const UserWordOf&) override {
        return std::nullopt;
    }
    std::optional<ExportTarget> exportFileName(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> openDocumentFileName(QWidget*) override { return std::nullopt; }
    std::optional<QString> saveDocumentFileName(QWidget*, const QString&) override { return std::nullopt; }
    // Never shown here: a progress that the user cancels at once.
    std::unique_ptr<Progress> showProgress(QWidget*, const QString& label) override {
        std::fprintf(stderr, "unexpected progress: %s\n", qPrintable(label));
        struct Cancelled : Progress {
            void setProgress(int, int) override {}
            bool cancelled() override { return true; }
        };
        return std::make_unique<Cancelled>();
    }
    bool printWithPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override { return false; }
    void setBusy(bool) override {}
    void endProcess() override { QCoreApplication::exit(0); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setApplicationIdentity();
    SilentUiServices ui;
    frmMDI frame(ui);
    frame.startUp();
    frame.OpenFiles(QCoreApplication::arguments().mid(1));
    frmNotePad* first = frame.state().registry.existingWindow(1);
    QTest::keyClick(first->Text1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(first->Text1, QStringLiteral(" ka kha"));
    if (frmNotePad* opened = frame.state().registry.existingWindow(2)) {
        QTest::keyClick(opened->Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(opened->Text1, Qt::Key_Return);
        QTest::keyClicks(opened->Text1, QStringLiteral("navaa dhaaDi"));
    }
    std::puts("typed");
    std::fflush(stdout);
    return app.exec();
}
