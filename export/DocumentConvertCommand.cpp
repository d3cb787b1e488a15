/*
 * Runs the legacy-document conversion command from choosing the files to reporting the result.
 * ConvertLegacyDocument asks for the source and then the copy's name, refuses a copy that is the
 * source itself or a file open as a document, and reads the source up to a size limit. It hands
 * the bytes to convertOnWorker, which runs convertDocument on a thread while a nested event loop
 * on the UI thread polls the progress and the Cancel button. The copy is written atomically only
 * when the conversion was not cancelled, succeeded and found text in the legacy font. Every
 * refusal or failure is told in a warning box and returns false.
 */
#include "DocumentConvertCommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "AtomicFileWrite.h"
#include "DocumentConversion.h"
#include "OdiaImport.h"
#include "RegularFile.h"
#include "UiServices.h"

namespace {

// A package larger than this is not read; its parts unpacked are capped by the conversion.
constexpr qint64 kDocumentSizeLimit = qint64{256} << 20;

// Every failure message of this command is a warning box with only an OK button, titled with the
// application's name.
void tell(UiServices& ui, QWidget* owner, const QString& text) {
    ui.messageBox(owner, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
}

// NAME-unicode.docx (or .odt) beside the document.
QString proposedTarget(const QString& document) {
    const QFileInfo info(document);
    // Only an "odt" suffix, in any case, keeps the ODF type; any other suffix, or none, proposes
    // .docx. For example "/a/Report.ODT" gives "/a/Report-unicode.odt", and "/a/notes.v2.docx"
    // gives "/a/notes.v2-unicode.docx", since completeBaseName keeps everything before the last
    // dot.
    const QString type = info.suffix().compare(u"odt", Qt::CaseInsensitive) == 0 ? QStringLiteral("odt")
                                                                                  : QStringLiteral("docx");
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral("-unicode.") + type);
}

// Whether writing `target` would write the file read as `document` (through a link, too).
bool isTheDocument(const FileStamp& document, const QString& target) {
    // The same device and inode means the same file even under another name. A target that does
    // not exist yet has no known stamp, so the test falls to comparing the path writeTarget gives
    // with the source's recorded real path, and that comparison is made only when a real path was
    // recorded.
    const FileStamp now = currentStamp(target);
    if (now.known() && now.device == document.device && now.inode == document.inode) return true;
    return !document.realPath.isEmpty() && writeTarget(target) == document.realPath;
}

// The conversion on a worker thread while the progress bar shows how far it is. The events go
// on meanwhile, so the bar repaints and its Cancel works; a cancel stops the worker at its next
// paragraph.
struct WorkerRun {
    DocumentConversionResult result;
    bool cancelled = false;
};

WorkerRun convertOnWorker(UiServices& ui, QWidget* owner, const QString& label, const QByteArray& input,
                          DocumentConversionOptions options) {
    // These atomics are shared between the worker, through the progress callback, and the poll
    // timer on the UI thread. total starts at kProgressTotal so the bar has a range before the
    // first report arrives.
    std::atomic<int> done{0}, total{kProgressTotal};
    std::atomic<bool> cancel{false}, finished{false};
    // The callback captures locals by reference; this is sound because the worker is joined before
    // they go out of scope. Its return value is false once a cancel has been latched, which tells
    // the conversion to stop.
    options.progress = [&](int d, int t) {
        done = d;
        total = t;
        return !cancel;
    };
    WorkerRun run;
    const std::unique_ptr<UiServices::Progress> progress = ui.showProgress(owner, label);
    // An exception on the worker becomes an error result, so it does not leave the thread, and
    // finished is still set so the loop can end.
    std::thread worker([&] {
        try {
            run.result = convertDocument(input, options);
        } catch (const std::exception& e) {
            run.result = {};
            run.result.error = QString::fromLocal8Bit(e.what());
        }
        finished = true;
    });
    // The nested loop keeps events flowing so the bar repaints and its Cancel works. It runs until
    // a poll, every 30 ms, sees finished.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Read first: once the worker has finished, the progress it told last is what shows.
        const bool over = finished;
        progress->setProgress(done, total);
        // The cancel is latched once; after that the bar's state is no longer read.
        if (!cancel && progress->cancelled()) cancel = true;
        if (over) loop.quit();
    });
    poll.start();
    loop.exec();
    // By now the worker has set finished, so the join only waits for the thread to return. The
    // join has to come before the captured locals and input are destroyed.
    worker.join();
    // A run counts as cancelled when the user pressed Cancel, even if the worker had already
    // finished, or when the conversion itself reported a cancel.
    run.cancelled = cancel || run.result.cancelled;
    return run;
}

// The counts, then the places to check, at most kPlacesShown of them.
QString summaryText(const DocumentReport& report) {
    // The summary's first non-empty line holds the counts; the lines after it are places, which
    // shownPlaces trims to at most kPlacesShown.
    QStringList lines = report.summary().split(u'\n', Qt::SkipEmptyParts);
    const QString counts = lines.takeFirst();
    return (QStringList{counts} + shownPlaces(lines)).join(u'\n');
}

}  // namespace

bool ConvertLegacyDocument(UiServices& ui, QWidget* dialogOwner, const QString& unicodeFont,
                           const std::function<bool(const QString&)>& isOpenDocument,
                           const std::function<tamberlo::WordJudge()>& judge) {
    const std::optional<QString> document = ui.openDocumentFileName(dialogOwner);
    if (!document) return false;
    // The source's stamp is taken before the save dialog, so the later same-file check compares
    // against the file as it was chosen.
    const FileStamp documentStamp = currentStamp(*document);
    if (!isRegularFile(*document)) {
        tell(ui, dialogOwner, QStringLiteral("Can't open file: ") + *document);
        return false;
    }
    // The proposed name is only a suggestion; the user may pick any name, including the source
    // itself, which is why the checks below are needed.
    const std::optional<QString> target = ui.saveDocumentFileName(dialogOwner, proposedTarget(*document));
    if (!target) return false;
    if (isTheDocument(documentStamp, *target)) {
        tell(ui, dialogOwner,
             QStringLiteral("Can't write the converted copy to %1: it is the document being converted, which "
                            "is never changed. Nothing was written; choose another name.")
                 .arg(*target));
        return false;
    }
    if (isOpenDocument(*target)) {
        tell(ui, dialogOwner,
             QStringLiteral("Can't write the converted copy to %1: it is open in Tamberlo as a document. "
                            "Nothing was written; choose another name.")
                 .arg(*target));
        return false;
    }
    // The read is capped at 256 MiB. TooLarge gets its own message; every other failed read gets
    // the can't-open message.
    const RegularFileRead read = readRegularFile(*document, kDocumentSizeLimit);
    if (read.result != RegularFileRead::Result::Read) {
        tell(ui, dialogOwner, read.result == RegularFileRead::Result::TooLarge
                                  ? QStringLiteral("The document is too large to convert.")
                                  : QStringLiteral("Can't open file: ") + *document);
        return false;
    }
    const QString name = QFileInfo(*document).fileName();
    DocumentConversionOptions options;
    options.direction = ConversionDirection::LegacyToUnicode;
    options.unicodeFont = unicodeFont;
    // The judge is made only now, after the file has been read, and only when a factory was
    // passed; otherwise the options keep their default reading.
    if (judge) options.judge = judge();
    const WorkerRun run =
        convertOnWorker(ui, dialogOwner, QStringLiteral("Converting %1 to Unicode Odia...").arg(name), read.bytes, options);
    // A cancelled run returns quietly, with no message and nothing written.
    if (run.cancelled) return false;
    const DocumentConversionResult& result = run.result;
    if (!result.ok) {
        tell(ui, dialogOwner, QStringLiteral("Can't convert %1: %2. Nothing was written.").arg(name, result.error));
        return false;
    }
    // A conversion that found no runs in the legacy font writes nothing, so no copy with the same
    // text is produced.
    if (result.report.runs == 0) {
        tell(ui, dialogOwner,
             QStringLiteral("%1 holds no text set in the legacy font (%2). Nothing was written.")
                 .arg(name, QString::fromLatin1(kDefaultLegacyFont)));
        return false;
    }
    QString error;
    bool written;
    {
        // The busy pointer covers only the write, so it is restored before any message box
        // appears.
        BusyPointer busy(ui);
        written = writeFileAtomically(*target, result.bytes, &error);
    }
    if (!written) {
        tell(ui, dialogOwner, QStringLiteral("Can't write file: %1\n%2").arg(*target, error));
        return false;
    }
    ui.messageBox(dialogOwner,
                  QStringLiteral("%1 was converted to Unicode Odia in %2.\n\n%3")
                      .arg(name, QFileInfo(*target).fileName(), summaryText(result.report)),
                  kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
    return true;
}
