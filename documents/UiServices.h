// UiServices: the one seam through which the program does everything modal or final (message
// boxes, the file dialog, the busy pointer, ending the process). The application uses the Qt
// implementation; tests answer it from a script.
#pragma once

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

class UiServices {
public:
    // Button values as the program has always numbered them.
    enum class Button { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
    // YesNoCancel and YesNo have Yes as the default button; Esc answers Cancel or No. YesNoSafe
    // asks about something that cannot be undone: No is the default.
    enum class Buttons { Ok, YesNoCancel, YesNo, YesNoSafe };
    enum class Icon { None, Warning };

    virtual ~UiServices() = default;

    // Modal; the text is always shown as plain text.
    virtual Button messageBox(QWidget* parent, const QString& text, const QString& title,
                              Buttons buttons, Icon icon) = 0;

    // A question whose answers are named by `choices` (captions with "&" before the access
    // letter). Gives the index chosen; Esc and closing the box give `escapeChoice`.
    virtual int choose(QWidget* parent, const QString& text, const QString& title, const QStringList& choices,
                       int defaultChoice, int escapeChoice) = 0;

    // The file dialog with the program's filter and default extension, preset with a name.
    // Gives the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& preset) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& preset) = 0;

    // File > Convert Legacy Document: the open dialog for a word-processor document, and the save
    // dialog for its converted copy, preset with a name; both show .docx and .odt documents.
    // Gives the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openDocumentFileName(QWidget* parent) = 0;
    virtual std::optional<QString> saveDocumentFileName(QWidget* parent, const QString& preset) = 0;

    // A progress bar with a Cancel button, modal, shown for as long as the object lives while work
    // runs on another thread; the caller keeps the events going and tells it how far the work is.
    class Progress {
    public:
        virtual ~Progress() = default;
        virtual void setProgress(int done, int total) = 0;
        // Whether the user has pressed Cancel.
        virtual bool cancelled() = 0;
    };
    virtual std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& label) = 0;

    // File > Export Odia: the save dialog with one file type per kind of export, preset with a
    // name. Gives the path and the type chosen (the id of an export format), or nothing when the
    // user cancelled.
    struct ExportTarget {
        QString path;
        QString format;
    };
    virtual std::optional<ExportTarget> exportFileName(QWidget* parent, const QString& preset) = 0;

    // File > Print: the preview of the pages `paint` draws on the printer (as often as the preview
    // needs them), with the print dialog behind its Print button. True when the pages were printed.
    virtual bool printWithPreview(QWidget* parent, QPrinter& printer,
                                  const std::function<void(QPrinter&)>& paint) = 0;

    virtual void setBusy(bool busy) = 0;

    // Asks which of `families` (fonts that can show Odia) the Odia text should use, starting at
    // `current`. Gives the chosen family, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOdiaFont(QWidget* parent, const QStringList& families,
                                                  const QString& current) = 0;

    // Options > My Words: the user's own words (each Odia word with its Roman spelling) to look
    // over, add to and take from. `wordOf` gives the word a Roman spelling typed to add makes (an
    // empty Odia word when it makes none). Gives the words as the user left them after OK, or
    // nothing after Cancel.
    struct UserWord {
        QString odia;
        QString roman;
        bool operator==(const UserWord&) const = default;
    };
    using UserWordOf = std::function<UserWord(const QString& roman)>;
    virtual std::optional<std::vector<UserWord>> editUserWords(QWidget* parent, const std::vector<UserWord>& words,
                                                               const UserWordOf& wordOf) = 0;

    // Whether a font family is installed on the system.
    virtual bool fontInstalled(const QString& family) const { return QFontDatabase::families().contains(family); }

    // Ends the run at once: no window is asked and nothing more runs.
    virtual void endProcess() = 0;
};

// The busy pointer for as long as the guard lives.
class BusyPointer {
public:
    explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    UiServices& ui_;
};

// The application's title, the caption of its main window and of its message boxes.
inline const QString kAppTitle = QStringLiteral("Tamberlo");
