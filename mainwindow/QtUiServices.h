// The real UiServices: Qt message boxes, the Qt file dialog, the override cursor and the end
// of the event loop.
#pragma once

#include "UiServices.h"

class QtUiServices : public UiServices {
public:
    Button messageBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& preset) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& preset) override;
    void setBusy(bool busy) override;
    std::optional<QString> chooseOdiaFont(QWidget* parent, const QStringList& families,
                                          const QString& current) override;
    void endProcess() override;

    // Where the file dialog starts: the folder it was last used in (settings "Options",
    // "LastFolder"), else the user's documents folder, else the home folder.
    static QString fileDialogFolder();

private:
    int busyDepth_ = 0;
};
