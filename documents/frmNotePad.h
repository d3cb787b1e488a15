// frmNotePad: a document window, the view of one Document. The user types Roman phonetic Odia
// into the input pane Text1; the output pane txtOutput always shows the whole input converted.
// The window has its own menus, which the main window shows while this window is active.
#pragma once

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <vector>

#include "CommandMenus.h"
#include "Document.h"
#include "TextPane.h"

class LiveOutput;
class QMdiSubWindow;

// What a document window needs from the frame that hosts it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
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

    // The document the window shows.
    Document& document() const { return *document_; }

    // The slot number as decimal text; how the window finds its state in the registry.
    QString Tag() const { return QString::number(slot()); }
    int slot() const { return document_->slot(); }

    // The document's caption; the title shows it with "*" while the text is modified.
    QString caption() const { return document_->caption(); }
    // The caption as the title bar and the Window menu show it.
    QString shownCaption() const;

    bool Importing() const { return importing_; }
    void setImporting(bool bNewValue) { importing_ = bNewValue; }
    void RefreshTheOdiaTextBox();

    // Scrolls the output to the line of the input's caret (see LiveOutput).
    void FollowCaret();

    int LineCount() const;
    int LineForCharacterIndex(const int& lIndex) const;
    int FirstVisibleLine() const;

    tamberlo::clsOriya& Converter() { return document_->converter(); }

    // The font whose code positions the legacy glyph codes are.
    static inline const QString kLegacyFont = QStringLiteral("OR-TTSarala");

    // The pane that has, or last had, the focus in this window; nullptr when that is not a pane.
    TextPane* focusedPane() const;
    // The pane that had the focus last in this window, also while a size bar has it now.
    TextPane* lastFocusedPane() const;

    // Both panes' text sizes, in whole points as the size bars hold them. Zooming steps both by
    // about a tenth (at least a point) within the bars' range; the normal sizes are the ones a
    // window is made with.
    static constexpr int kNormalInputSize = 8;
    static constexpr int kNormalOutputSize = 20;
    void setPaneSizes(int inputSize, int outputSize);
    void zoomPanes(int steps);
    void normalPaneSizes();
    static int zoomedSize(int size, int steps);

    // Both panes wrap long lines at their edge.
    bool wordWrap() const { return Text1->wordWrap(); }
    void setWordWrap(bool on);

    // Shows the window in front, as the active one.
    void showActive();
    // Asks this window to close, through the closing protocol.
    bool requestClose();
    // Closes without asking again (the frame already asked).
    void closeConfirmed();
    QMdiSubWindow* subWindow() const;

    TextPane* Text1;
    TextPane* txtOutput;
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;

    // Builds the window's menus: the command table's items as `layout` lays them out, each
    // running its command for this window. Fills the font list.
    void buildMenus(const CommandTable& table, std::span<const MenuLayout> layout);
    // Menus, in menu-bar order, and their items by their names. An item or menu that the layout
    // leaves out stays nullptr.
    std::vector<QMenu*> menus() const { return menuBar_; }
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileConvertDocument = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFSep = nullptr;
    QAction* mnuFileExit = nullptr;
    std::vector<QAction*> mnuRecentFile;  // 0: separator, 1 to 5: the files

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuESep0 = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditPasteRoman = nullptr;
    QAction* mnuEditDelete = nullptr;
    QAction* mnuESep1 = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QAction* mnuEditTime = nullptr;

    QMenu* mnuSearch = nullptr;
    QAction* mnuSearchFind = nullptr;
    QAction* mnuSearchFindNext = nullptr;
    QAction* mnuSearchReplace = nullptr;

    QMenu* mnuOptions = nullptr;
    QMenu* mnuFont = nullptr;
    std::vector<QAction*> mnuFontName;
    QAction* mnuOptionsToolbar = nullptr;
    QAction* mnuOptionsUnicode = nullptr;
    QAction* mnuOptionsWordWrap = nullptr;
    QAction* mnuOptionsOdiaFont = nullptr;
    QAction* mnuOptionsOdiaDigits = nullptr;
    QAction* mnuOptionsLarger = nullptr;
    QAction* mnuOptionsSmaller = nullptr;
    QAction* mnuOptionsNormalSize = nullptr;
    QAction* mnuOptionsWordSuggestions = nullptr;
    QAction* mnuOptionsCheckSpelling = nullptr;
    QAction* mnuOptionsMyWords = nullptr;

    QMenu* mnuWindow = nullptr;
    QAction* mnuWindowCascade = nullptr;
    QAction* mnuWindowTile = nullptr;
    QAction* mnuWindowArrange = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpKeyboardMap = nullptr;
    QAction* mnuHelpAbout = nullptr;

signals:
    // The user zoomed the panes (keys, menu or Ctrl+wheel) to these sizes.
    void paneSizesZoomed(int inputSize, int outputSize);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The Edit menu's shortcuts go before the panes' own keys.
    void putEditShortcutsFirst();
    void loadFonts();
    void onInputChange(int position, int removed, int added);
    // The view follows its document's rendering options.
    void showUnicodeOutput(bool on);
    void showOdiaFont(const QString& family);
    void showOdiaDigits();
    void showModified(bool modified);
    void showTitle();
    void refreshWindowList();
    void applyResizeRules();

    DocumentHost& host_;
    Document* document_ = nullptr;
    bool shownModified_ = false;
    int wheelZoom_ = 0;  // wheel turns not yet a whole step
    LiveOutput* live_ = nullptr;
    bool importing_ = false;
    bool closeConfirmed_ = false;
    TextPane* lastPane_ = nullptr;
    std::vector<QMenu*> menuBar_;
    QMenu* windowListMenu_ = nullptr;
    std::vector<QAction*> windowListActions_;
};
