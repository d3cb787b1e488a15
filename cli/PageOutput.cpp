/*
 * Turns the converted UTF-8 stream into an export page. take splits the incoming bytes at LF and
 * keeps an unfinished line in State::partial across calls. A line-by-line format gets its head
 * before the first line and its tail in finish. A whole-document format collects every line in
 * State::lines and is rendered only in finish, under a GUI application started off screen.
 */
#include "PageOutput.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "ExportFormats.h"

namespace tamberlo::cli {

namespace {

// Passed as the font of every page's ExportStyle.
const QString kOdiaFont = QStringLiteral("Lohit Odia");

std::string utf8(const QString& text) { return text.toStdString(); }

// Qt's own notes (no runtime folder and the like) are not this program's messages.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tamberlo-convert: %s\n", message.toLocal8Bit().constData());
    }
}

// Fonts and shaping need a GUI application; the pages are drawn off screen, without a display.
std::unique_ptr<QGuiApplication> startGuiApplication() {
    // An existing application is reused; nullptr then leaves finish's unique_ptr owning nothing,
    // so it destroys only an application made here.
    if (QGuiApplication::instance()) return nullptr;
    // A platform chosen in the environment is kept; otherwise offscreen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static,
    // not locals.
    static int argc = 1;
    static char name[] = "tamberlo-convert";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

struct PageOutput::State {
    const ExportFormat* format = nullptr;
    ExportStyle style;
    std::string partial;  // the start of a line whose break has not come yet
    QStringList lines;    // a whole-document format's, kept to the end
    bool started = false;

    std::string line(std::string_view bytes) {
        // The CR of a CR LF break is dropped, so both breaks give the same line.
        if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
        const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        // A whole-document format gives no bytes per line; the text waits in lines for finish.
        if (format->wholeDocument()) {
            lines << text;
            return {};
        }
        return utf8(format->byLine.line(text));
    }

    std::string start() {
        // The head is written once, on the first take or in finish, so an empty input still gets
        // head and tail.
        if (started || format->wholeDocument()) return {};
        started = true;
        return utf8(format->byLine.head(style));
    }
};

PageOutput::PageOutput(const std::string& format, std::string title, bool odiaDigits)
    : state_(std::make_unique<State>()) {
    state_->format = exportFormat(QString::fromStdString(format));
    state_->style = ExportStyle{QString::fromStdString(title), kOdiaFont, odiaDigits};
}

PageOutput::~PageOutput() = default;

std::string PageOutput::take(std::string_view utf8Text) {
    std::string out = state_->start();
    std::string& partial = state_->partial;
    // Each LF ends a line made of partial plus the bytes before it: takes of "ab" then "c\nd" give
    // the line "abc" and leave "d" in partial.
    for (std::size_t at = 0; at < utf8Text.size();) {
        const std::size_t lf = utf8Text.find('\n', at);
        if (lf == std::string_view::npos) {
            partial.append(utf8Text.substr(at));
            break;
        }
        partial.append(utf8Text.substr(at, lf - at));
        out += state_->line(partial);
        partial.clear();
        at = lf + 1;
    }
    return out;
}

bool PageOutput::finish(std::string& out) {
    out = state_->start();
    // A last line without a break is written too; an empty partial adds no extra empty line.
    if (!state_->partial.empty()) out += state_->line(state_->partial);
    state_->partial.clear();
    const ExportFormat& format = *state_->format;
    if (!format.wholeDocument()) {
        out += utf8(format.byLine.tail());
        return true;
    }
    // Only a whole-document format needs the GUI application, and it lives just for this call.
    const std::unique_ptr<QGuiApplication> app = startGuiApplication();
    const ExportResult file = format.whole(state_->lines, state_->style);
    // Only false is returned; the message in file.error goes no further.
    if (!file.error.isEmpty()) return false;
    out.append(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
    return true;
}

std::string pageTitle(const std::string& firstInput) {
    // No file, or standard input, gives "Untitled"; "docs/story.tar.txt" gives "story.tar", since
    // completeBaseName strips only the last suffix.
    if (firstInput.empty() || firstInput == "-") return "Untitled";
    return QFileInfo(QString::fromLocal8Bit(firstInput.c_str())).completeBaseName().toStdString();
}

}  // namespace tamberlo::cli
