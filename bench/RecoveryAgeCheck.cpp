// How old the unsaved text in the recovery copy gets while a writer types steadily: one key every
// 1.5 seconds for a minute (or the seconds given as the first argument) into the real main window,
// the copy on disk read every 50 ms. The age at a moment is how long ago the oldest change not in
// the copy was made; it must never exceed two seconds. Exit status 1 if it does.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

#include "AppIdentity.h"
#include "DocumentRecovery.h"
#include "QtUiServices.h"
#include "frmMDI.h"

namespace {

struct Change {
    qint64 atMs;
    QString text;  // the document's text after it
};

QString copiedText(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const std::optional<RecoveryCopy> copy = decodeRecoveryCopy(in.readAll());
    return copy ? copy->text : QString();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    setApplicationIdentity();
    QtUiServices ui;
    frmMDI frame(ui);
    frame.startUp();
    frmNotePad* doc = frame.state().registry.existingWindow(1);
    frame.show();
    doc->Text1->setFocus();

    std::vector<Change> changes;
    QElapsedTimer clock;
    clock.start();
    qint64 nextKey = 0;
    qint64 worstMs = 0;
    int copiesSeen = 0;
    QString lastCopy;
    const char keys[] = "ka kha ga gha ";
    int k = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        if (clock.elapsed() >= nextKey) {
            QTest::keyClick(doc->Text1, keys[k++ % (sizeof keys - 1)]);
            changes.push_back({clock.elapsed(), doc->Text1->text()});
            nextKey += 1500;
        }
        QTest::qWait(50);
        const qint64 now = clock.elapsed();
        const QString copy = copiedText(frame.recovery().store().fileOf(1));
        if (!copy.isEmpty() && copy != lastCopy) {
            ++copiesSeen;
            lastCopy = copy;
        }
        // The first change after the state the copy holds.
        std::size_t held = 0;
        for (std::size_t i = changes.size(); i-- > 0;) {
            if (changes[i].text == copy) {
                held = i + 1;
                break;
            }
        }
        if (held < changes.size()) worstMs = std::max(worstMs, now - changes[held].atMs);
    }
    std::printf("recovery copy age while typing a key every 1.5 s for %d s: worst %lld ms (limit %d ms), %d copies "
                "written, %zu keys\n",
                seconds, static_cast<long long>(worstMs), DocumentRecovery::kMaxAgeMs, copiesSeen, changes.size());
    return worstMs <= DocumentRecovery::kMaxAgeMs ? 0 : 1;
}
