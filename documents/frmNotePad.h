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

#include "CommandMenus.h"
#include "FileStamp.h"
#include "TextPane.h"

class LiveOutput;
class QMdiSubWindow;
namespace tamberlo {
class clsOriya;
}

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

    // The slot number as decimal text; how the window finds its state in the registry.
    QString Tag;
    int slot() const;

    // The caption names the document; the title shows it with "*" while the text is modified.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption as the title bar and the Window menu show it.
    QString shownCaption() const;

    // The file the document was loaded from or last written to: its real path (the caption shows
    // it in upper case, which names another file where file names tell case apart), and how the
    // file keeps its text, so that a save writes it back the same way. Empty while never written.
    QString FilePath;
    // A new document is saved with the system's own line break.
#ifdef Q_OS_WIN
    static inline const QString kNewDocumentLineBreak = QStringLiteral("\r\n");
#else
    static inline const QString kNewDocumentLineBreak = QStringLiteral("\n");
#endif
    QString FileLineBreak = kNewDocumentLineBreak;
    bool FileIsUtf8 = false;
    // The file as the window last read or wrote it; Save asks before overwriting a later change.
    FileStamp FileOnDisk;

    bool Importing() const { return importing_; }
    void setImporting(bool bNewValue) { importing_ = bNewValue; }
    void RefreshTheOdiaTextBox();

    // Scrolls the output to the line of the input's caret (see LiveOutput).
    void FollowCaret();

    // The text as it stands is the one last opened or saved: the document is not modified,
    // and undo or redo back to exactly this text makes it unmodified again.
    void MarkUnmodified();
    // The text differs from any file's, as a restored recovery copy does.
    void MarkModified() { markModified(); }

    int LineCount() const;
    int LineForCharacterIndex(const int& lIndex) const;
    int FirstVisibleLine() const;

    tamberlo::clsOriya& Converter() { return *converter_; }

    // The font whose code positions the legacy glyph codes are.
    static inline const QString kLegacyFont = QStringLiteral("OR-TTSarala");

    // The output pane shows Unicode Odia instead of the legacy font's glyph codes.
    bool unicodeOutput() const { return unicode_; }
    void setUnicodeOutput(bool on);
    // The font of the Unicode view.
    static inline const QString kDefaultOdiaFont = QStringLiteral("Lohit Odia");
    QString odiaFont() const { return odiaFont_; }
    void setOdiaFont(const QString& family);
    // The Unicode view writes Odia digits for 0 to 9.
    bool odiaDigits() const;
    void setOdiaDigits(bool on);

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
    // The document was marked modified or unmodified (also again with the same state: whoever keeps
    // the state follows the document, not the other way round).
    void modifiedMarked(bool modified);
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
    // The document is modified while its text differs from the one last opened or saved (an
    // input method's pre-edit changes nothing); RefreshTheOdiaTextBox marks it modified.
    void markModified();
    void setModifiedMark(bool modified);
    void showModified(bool modified);
    void showTitle();
    void refreshWindowList();
    void applyResizeRules();

    DocumentHost& host_;
    QString caption_;
    bool shownModified_ = false;
    int wheelZoom_ = 0;  // wheel turns not yet a whole step
    std::unique_ptr<tamberlo::clsOriya> converter_;
    LiveOutput* live_ = nullptr;
    bool importing_ = false;
    bool unicode_ = false;
    QString odiaFont_ = kDefaultOdiaFont;
    bool closeConfirmed_ = false;
    TextPane* lastPane_ = nullptr;
    std::vector<QMenu*> menuBar_;
    QMenu* windowListMenu_ = nullptr;
    std::vector<QAction*> windowListActions_;
};
