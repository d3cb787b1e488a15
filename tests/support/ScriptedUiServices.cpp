/*
 * Each dialog method first appends a record of its call to a public vector, then takes the front
 * of its own answer queue. An empty queue adds a GoogleTest failure and returns a cancel-like
 * result, so the code under test keeps running. Progress bars report through ScriptedProgress
 * objects that update their entry of `progresses` by index. Print previews render through a real
 * preview widget, then optionally print to a PDF file.
 */
#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <QPrintPreviewWidget>
#include <QPrinter>

UiServices::Button ScriptedUiServices::messageBox(QWidget*, const QString& text, const QString& title,
                                                  Buttons buttons, Icon icon) {
    messages.push_back({text, title, buttons, icon});
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        // The fallback is the least committing button: Ok for an Ok-only box, Cancel for
        // Yes/No/Cancel, otherwise No.
        if (buttons == Buttons::Ok) return Button::Ok;
        return buttons == Buttons::YesNoCancel ? Button::Cancel : Button::No;
    }
    const Button answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

int ScriptedUiServices::choose(QWidget*, const QString& text, const QString&, const QStringList& captions,
                               int defaultChoice, int escapeChoice) {
    choices.push_back({text, captions, defaultChoice, escapeChoice});
    if (choiceAnswers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return escapeChoice;
    }
    const std::optional<QString> answer = choiceAnswers_.front();
    choiceAnswers_.pop_front();
    // A queued nullopt stands for Esc.
    if (!answer) return escapeChoice;
    for (int i = 0; i < captions.size(); ++i) {
        // Accelerator marks are stripped before comparing, so "&Save" matches the answer "Save";
        // the first matching index wins.
        if (QString(captions[i]).remove(QLatin1Char('&')) == *answer) return i;
    }
    ADD_FAILURE() << "no choice " << answer->toStdString() << " in: " << text.toStdString();
    return escapeChoice;
}

// Shared by the four file dialog methods; a queued nullopt was stored as cancelled and comes back
// as nullopt.
std::optional<QString> ScriptedUiServices::nextFile(bool save, const QString& preset, bool documents) {
    dialogs.push_back({save, preset, documents});
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog, preset: " << preset.toStdString();
        return std::nullopt;
    }
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.path;
}

std::optional<QString> ScriptedUiServices::openFileName(QWidget*, const QString& preset) {
    return nextFile(false, preset);
}

std::optional<QString> ScriptedUiServices::saveFileName(QWidget*, const QString& preset) {
    return nextFile(true, preset);
}

// No preset exists here, so an empty one is recorded.
std::optional<QString> ScriptedUiServices::openDocumentFileName(QWidget*) { return nextFile(false, QString(), true); }

std::optional<QString> ScriptedUiServices::saveDocumentFileName(QWidget*, const QString& preset) {
    return nextFile(true, preset, true);
}

namespace {

// Records what the progress bar showed into the call it belongs to.
class ScriptedProgress : public UiServices::Progress {
public:
    // The entry is kept by index, not by reference, because later `push_back` calls may reallocate
    // the vector; it must be built right after its entry is pushed, and the vector must outlive
    // it.
    ScriptedProgress(std::vector<ScriptedUiServices::ProgressCall>& calls, bool cancel)
        : calls_(calls), index_(calls.size() - 1), cancel_(cancel) {}
    void setProgress(int done, int total) override {
        ScriptedUiServices::ProgressCall& call = calls_[index_];
        // `done` starts at -1, so any first value passes; later values may repeat but not drop.
        if (done < call.done) ADD_FAILURE() << "progress went back from " << call.done << " to " << done;
        call.done = done;
        call.total = total;
        ++call.updates;
    }
    bool cancelled() override {
        // The answer is fixed at creation; each query only records it.
        calls_[index_].cancelled = cancel_;
        return cancel_;
    }

private:
    std::vector<ScriptedUiServices::ProgressCall>& calls_;
    std::size_t index_;
    bool cancel_;
};

}  // namespace

std::unique_ptr<UiServices::Progress> ScriptedUiServices::showProgress(QWidget*, const QString& label) {
    progresses.push_back({label});
    bool cancel = false;
    if (progressAnswers_.empty()) {
        ADD_FAILURE() << "unexpected progress bar: " << label.toStdString();
    } else {
        cancel = progressAnswers_.front();
        progressAnswers_.pop_front();
    }
    // Even without an answer a progress is returned, and it never cancels.
    return std::make_unique<ScriptedProgress>(progresses, cancel);
}

std::optional<QString> ScriptedUiServices::chooseOdiaFont(QWidget*, const QStringList& families,
                                                          const QString& current) {
    fontDialogs.push_back({families, current});
    if (fontAnswers_.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    // Font answers reuse FileAnswer, with `path` holding the family name.
    const FileAnswer answer = fontAnswers_.front();
    fontAnswers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.path;
}

void ScriptedUiServices::setBusy(bool busy) {
    busyChanges.push_back(busy);
    // Each true adds one and each false takes one, so balanced calls leave 0.
    busyDepth += busy ? 1 : -1;
}

std::optional<UiServices::ExportTarget> ScriptedUiServices::exportFileName(QWidget*, const QString& preset) {
    exportPresets.push_back(preset);
    if (exportAnswers_.empty()) {
        ADD_FAILURE() << "unexpected export dialog, preset: " << preset.toStdString();
        return std::nullopt;
    }
    const std::optional<ExportTarget> answer = exportAnswers_.front();
    exportAnswers_.pop_front();
    return answer;
}

bool ScriptedUiServices::printWithPreview(QWidget*, QPrinter& printer,
                                          const std::function<void(QPrinter&)>& paint) {
    // The real preview widget, painted as the dialog would show it.
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    // Regenerating the preview emits paintRequested, so pageCount counts the pages `paint` drew.
    preview.updatePreview();
    PrintCall call{preview.pageCount(), QString()};
    std::optional<QString> answer;
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "unexpected print preview";
    } else {
        answer = printAnswers_.front();
        printAnswers_.pop_front();
    }
    // Printing paints a second time, into a PDF at the queued path; without an answer the preview
    // is closed and `printedTo` stays empty.
    if (answer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer);
        paint(printer);
        call.printedTo = *answer;
    }
    prints.push_back(call);
    return answer.has_value();
}

std::optional<std::vector<UiServices::UserWord>> ScriptedUiServices::editUserWords(QWidget*,
                                                                                   const std::vector<UserWord>& words,
                                                                                   const UserWordOf& wordOf) {
    userWordsDialogs.push_back(words);
    if (userWordsAnswers_.empty()) {
        ADD_FAILURE() << "unexpected My Words dialog";
        return std::nullopt;
    }
    const std::optional<UserWordsEdit> edit = userWordsAnswers_.front();
    userWordsAnswers_.pop_front();
    if (!edit) return std::nullopt;
    // Words named in `remove` are dropped first, matched by their Odia text; additions then follow
    // in the queued order, after the kept words.
    std::vector<UserWord> left;
    for (const UserWord& w : words) {
        if (!edit->remove.contains(w.odia)) left.push_back(w);
    }
    for (const QString& roman : edit->addRoman) {
        // As the dialog does: a spelling that makes no Odia word is not added.
        const UserWord w = wordOf(roman);
        // A spelling whose Odia comes out empty is skipped.
        if (!w.odia.isEmpty()) left.push_back(w);
    }
    return left;
}
