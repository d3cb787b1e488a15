// frmNotePad: a document window. The user types Roman phonetic Odia into the input pane Text1;
// the output pane txtOutput always shows the whole input converted. The window has its own
// menus, which the main window shows while this window is active.
#pragma once

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "TextPane.h"

class DocumentRegistry;
class LiveOutput;
class QMdiSubWindow;
namespace tamberlo {
class clsOriya;
}

// What a document window needs from the frame that hosts it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual DocumentRegistry& registry() = 0;
    // The closing protocol: asked before the window closes (false keeps it open), then told.
    virtual bool queryUnload(class frmNotePad& window) = 0;
    virtual void unload(class frmNotePad& window) = 0;
};

class frmNotePad : public QWidget {
    Q_OBJECT
public:
    explicit frmNotePad(DocumentHost& host, QWidget* parent = nullptr);
    ~frmNotePad() override;
    QSize sizeHint() const override { return {745, 483}; }

    // The slot number as decimal text; how the window finds its state in the registry.
    QString Tag;
    int slot() const;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    bool Importing() const { return importing_; }
    void setImporting(bool bNewValue) { importing_ = bNewValue; }
    void RefreshTheOdiaTextBox();

    int LineCount() const;
    int LineForCharacterIndex(const int& lIndex) const;
    int FirstVisibleLine() const;

    tamberlo::clsOriya& Converter() { return *converter_; }

    // The pane that has, or last had, the focus in this window; nullptr when that is not a pane.
    TextPane* focusedPane() const;

    // Asks this window to close, through the closing protocol.
    bool requestClose();
    // Closes without asking again (the frame already asked).
    void closeConfirmed();
    QMdiSubWindow* subWindow() const;

    TextPane* Text1;
    TextPane* txtOutput;
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;

    // Menus, in menu-bar order, and their items. The frame wires the commands.
    std::vector<QMenu*> menus() const;
    QMenu* mnuFile;
    QMenu* mnuOptions;
    QMenu* mnuFont;
    QMenu* mnuWindow;
    QAction* mnuFileNew;
    QAction* mnuFileClose;
    QAction* mnuFileExit;
    QAction* mnuOptionsToolbar;
    QAction* mnuWindowCascade;
    QAction* mnuWindowTile;
    QAction* mnuWindowArrange;
    std::vector<QAction*> mnuFontName;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void loadFonts();
    void onInputChange(int position, int removed, int added);
    void refreshWindowList();
    void applyResizeRules();

    DocumentHost& host_;
    std::unique_ptr<tamberlo::clsOriya> converter_;
    LiveOutput* live_ = nullptr;
    bool importing_ = false;
    bool closeConfirmed_ = false;
    std::vector<QAction*> windowListActions_;
};
