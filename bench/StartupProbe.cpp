// The editor's start-up as main() does it, timed to the first painted window: prints the
// milliseconds from TAMBERLO_T0 (the launching script's clock, in nanoseconds since the epoch)
// to the end of the first paint of the main window on the real display, then exits. Run by
// bench/startup-bench.sh on a virtual X server.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "AppIdentity.h"
#include "QtUiServices.h"
#include "clsOriya.h"
#include "frmMDI.h"

namespace {

long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Sees the first paint in the main window; once the event loop is back (the paint of that pass
// done and flushed), reports and quits.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, long long t0) : window_(window), t0_(t0) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget &&
            (widget == window_ || window_->isAncestorOf(widget))) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.1f\n", static_cast<double>(nowNanoseconds() - t0_) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    long long t0_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const char* t0 = std::getenv("TAMBERLO_T0");
    const long long start = t0 ? std::atoll(t0) : nowNanoseconds();
    QApplication app(argc, argv);
    setApplicationIdentity();
    const std::jthread tables(tamberlo::clsOriya::prepareTables);
    QtUiServices ui;
    frmMDI window(ui);
    FirstPaint probe(&window, start);
    app.installEventFilter(&probe);
    window.startUp();
    return app.exec();
}
