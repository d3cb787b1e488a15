// UiServices answered from a script, for tests: message boxes and file dialogs take their
// answers from queues, and every call is recorded. A call with no answer left is a test
// failure (and is answered Cancel, No for a Yes/No box, or OK for an OK-only box).
#pragma once

#include <QString>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "UiServices.h"

class ScriptedUiServices : public UiServices {
public:
    struct MessageCall {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };
    struct ChoiceCall {
        QString text;
        QStringList choices;
        int defaultChoice;
        int escapeChoice;
    };
    struct DialogCall {
        bool save;
        QString preset;
        bool documents = false;  // the dialog for word-processor documents
    };
    // A progress bar as the scripted user saw it: the last value shown, and whether they cancelled.
    struct ProgressCall {
        QString label;
        int done = -1;
        int total = 0;
        int updates = 0;
        bool cancelled = false;
    };
    struct FontCall {
        QStringList families;
        QString current;
    };

    // A print preview as the scripted user saw it: the pages it showed, and where the pages went
    // when the user printed (the printer writes a PDF file there), else empty.
    struct PrintCall {
        int previewPages;
        QString printedTo;
    };

    // Answers, consumed in order.
    void answerMessage(Button button) { messageAnswers_.push_back(button); }
    // The caption of the choice to take (without "&"), or nothing to press Esc.
    void answerChoice(std::optional<QString> caption) { choiceAnswers_.push_back(caption); }
    void answerFile(std::optional<QString> path) {
        fileAnswers_.push_back({!path.has_value(), path.value_or(QString())});
    }

    void answerExport(std::optional<ExportTarget> target) { exportAnswers_.push_back(target); }
    // Whether the user presses Cancel on the next progress bar (at the first look at it).
    void answerProgress(bool cancel) { progressAnswers_.push_back(cancel); }
    // Print to a PDF file at `pdfPath`, or close the preview without printing (nothing).
    void answerPrint(std::optional<QString> pdfPath) { printAnswers_.push_back(pdfPath); }

    Button messageBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    int choose(QWidget* parent, const QString& text, const QString& title, const QStringList& choices,
               int defaultChoice, int escapeChoice) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& preset) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& preset) override;
    std::optional<ExportTarget> exportFileName(QWidget* parent, const QString& preset) override;
    std::optional<QString> openDocumentFileName(QWidget* parent) override;
    std::optional<QString> saveDocumentFileName(QWidget* parent, const QString& preset) override;
    std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& label) override;
    bool printWithPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override;
    void setBusy(bool busy) override;
    void answerOdiaFont(std::optional<QString> family) {
        fontAnswers_.push_back({!family.has_value(), family.value_or(QString())});
    }
    std::optional<QString> chooseOdiaFont(QWidget* parent, const QStringList& families,
                                          const QString& current) override;
    // Options > My Words as the scripted user edits it: the words to take away (by their Odia),
    // then the Roman spellings to add, and OK; nothing to press Cancel.
    struct UserWordsEdit {
        QStringList remove;
        QStringList addRoman;
    };
    void answerUserWords(std::optional<UserWordsEdit> edit) { userWordsAnswers_.push_back(edit); }
    std::optional<std::vector<UserWord>> editUserWords(QWidget* parent, const std::vector<UserWord>& words,
                                                       const UserWordOf& wordOf) override;
    // The words each My Words dialog showed.
    std::vector<std::vector<UserWord>> userWordsDialogs;
    void endProcess() override { ++endProcessCalls; }
    // A family named in `fonts` is installed or not as it says; any other as on the system.
    bool fontInstalled(const QString& family) const override {
        const auto it = fonts.find(family);
        return it != fonts.end() ? it->second : UiServices::fontInstalled(family);
    }
    std::map<QString, bool> fonts;

    std::vector<MessageCall> messages;
    std::vector<ChoiceCall> choices;
    std::vector<DialogCall> dialogs;
    std::vector<FontCall> fontDialogs;
    std::vector<QString> exportPresets;
    std::vector<PrintCall> prints;
    std::vector<ProgressCall> progresses;
    std::vector<bool> busyChanges;
    int endProcessCalls = 0;
    int busyDepth = 0;

    bool allAnswersUsed() const {
        return messageAnswers_.empty() && choiceAnswers_.empty() && fileAnswers_.empty() && fontAnswers_.empty() && exportAnswers_.empty() &&
               printAnswers_.empty() && progressAnswers_.empty() && userWordsAnswers_.empty();
    }

private:
    std::optional<QString> nextFile(bool save, const QString& preset, bool documents = false);
    std::deque<Button> messageAnswers_;
    std::deque<std::optional<QString>> choiceAnswers_;
    struct FileAnswer {
        bool cancelled;
        QString path;
    };
    std::deque<FileAnswer> fileAnswers_;
    std::deque<FileAnswer> fontAnswers_;
    std::deque<std::optional<ExportTarget>> exportAnswers_;
    std::deque<std::optional<QString>> printAnswers_;
    std::deque<bool> progressAnswers_;
    std::deque<std::optional<UserWordsEdit>> userWordsAnswers_;
};
