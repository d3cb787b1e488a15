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
    std::optional<ExportTarget> exportFileName(QWidget* parent, const QString& preset) override;
    bool printWithPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override;
    void setBusy(bool busy) override;
    void endProcess() override;

    // The export type of a name chosen with a file type in view: an extension that belongs to one
    // type only wins (a typed "notes.pdf" is a PDF whatever type is in view), else the type in view.
    static OdiaFileType exportTypeFor(const QString& path, const QString& selectedFilter);

private:
    int busyDepth_ = 0;
};
