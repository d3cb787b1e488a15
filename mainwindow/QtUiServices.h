// The real UiServices: Qt message boxes, the Qt file dialog, the override cursor and the end
// of the event loop.
#pragma once

#include "UiServices.h"

class QtUiServices : public UiServices {
public:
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
    std::optional<std::vector<UserWord>> editUserWords(QWidget* parent, const std::vector<UserWord>& words,
                                                       const UserWordOf& wordOf) override;
    std::optional<QString> chooseOdiaFont(QWidget* parent, const QStringList& families,
                                          const QString& current) override;
    void endProcess() override;

    // Where the file dialog starts: the folder it was last used in (settings "Options",
    // "LastFolder"), else the user's documents folder, else the home folder.
    static QString fileDialogFolder();

private:
    int busyDepth_ = 0;
};
