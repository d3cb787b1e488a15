// frmMDI: the main window. It hosts every document window, shows the active one's menus (its
// own while none is open), carries the toolbar strip, and starts and ends the run. Its command
// table is where every menu item and toolbar button comes from.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <vector>

#include "AppState.h"
#include "Command.h"
#include "OptionToggles.h"
#include "DocumentRecovery.h"
#include "FileCommands.h"
#include "RecentFiles.h"
#include "Toolbar.h"
#include "WordSuggestionSource.h"
#include "frmNotePad.h"

class FileDrops;
class MdiBackground;
class QLabel;
class frmKeyMap;
class UiServices;
class QMdiSubWindow;

class frmMDI : public QMainWindow, public DocumentHost, public CommandContext {
    Q_OBJECT
public:
    explicit frmMDI(UiServices& ui, QWidget* parent = nullptr);
    // The same with the word suggestions' lexicon read from `lexiconPath`.
    frmMDI(UiServices& ui, const std::string& lexiconPath, QWidget* parent = nullptr);
    ~frmMDI() override;

    // The start-up: shows the window, opens the files named (or, without any that opens, the
    // first new document) and offers back the unsaved documents a run that stopped left behind.
    void startUp(const QStringList& files = {});

    AppState& state() { return state_; }
    DocumentRegistry& registry() { return state_.registry; }
    UiServices& ui() override { return ui_; }
    QWidget* dialogOwner() override { return this; }
    // The commands of every menu and of the toolbar.
    const CommandTable& commands() const { return commands_; }
    MdiBackground* mdiArea() const { return mdiArea_; }
    Toolbar* picToolbar() const { return picToolbar_; }
    RecentFiles& recentFiles() { return recent_; }
    FileCommands& fileCommands() { return files_; }
    DocumentRecovery& recovery() { return recovery_; }
    WordSuggestionSource& wordSource() { return words_; }

    // The document window the frame shows as active, or nullptr.
    frmNotePad* activeDocument() const override;

    // Commands.
    void NewDocument();
    void PromptAndOpenFile();
    // Opens a file as if chosen in the Open dialog: the size check, the load, the recent list and
    // the edit buttons. The command line and dropped files come this way.
    void OpenChosenFile(const QString& path);
    void OpenFiles(const QStringList& paths);
    // File > Import Odia Text: a Unicode Odia or legacy-coded file as a new untitled document
    // holding its Roman input.
    void ImportOdiaText();
    // File > Convert Legacy Document: a .docx or .odt in the legacy font converted into a Unicode
    // copy, its text set in the editor's Odia font.
    void ConvertLegacyDocumentFile();
    void LoadRecentFileMenus() { recent_.LoadRecentFileMenus(); }
    // A click on a recent-file item of any window's File menu.
    void OpenRecentFile(const QAction* item);
    // The Toolbar item `chosen` (the main window's or a document window's) shows or hides the strip.
    void ToggleToolbar(const QAction* chosen);
    void Arrange(int code);  // 0 cascade, 1 tile one above another, 3 line up minimised windows
    void ExitAtOnce();
    // An on/off item of the Options menu (Unicode Odia, Word Wrap, ...; see OptionToggles.h):
    // turns the choice over in every document window and keeps it.
    void FlipOptionToggle(const OptionToggle& toggle);
    bool legacyFontInstalled() const;

    // Help > Keyboard Map: shows the key map window (made at the first call).
    void ShowKeyboardMap();
    // Help > About Tamberlo, modal.
    void ShowAbout();
    // Keys chosen in the key map go in at the caret of the active document's input pane.
    void InsertKeysAtCaret(const QString& keys);
    frmKeyMap* keyMap() const { return keyMap_; }
    // Options > Odia Font: asks for the Unicode view's font among those that can show Odia, and
    // gives it to every document window.
    void ChooseOdiaFont(QWidget* parent);
    static QString storedOdiaFont();
    // The text sizes zoomed to in any window: the sizes of the windows made from now on, also in
    // the next run.
    void RememberPaneSizes(int inputSize, int outputSize);
    void loadStoredPaneSizes();
    // Options > My Words: the user's own words shown for editing; OK writes the list.
    void EditUserWords(QWidget* parent);

    // The closing protocol of the document windows.
    bool queryUnload(frmNotePad& window) override;
    void unload(frmNotePad& window) override;

    QMenu* mnuFile;
    QMenu* mnuOptions;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileConvertDocument;
    QAction* mnuFileExit;
    QAction* mnuSeparator;
    std::vector<QAction*> mnuRecentFile;  // 0: separator, 1 to 5: the files
    QAction* mnuOptionsToolbar;
    QMenu* mnuHelp;
    QAction* mnuHelpKeyboardMap;
    QAction* mnuHelpAbout;

    // The status bar: the cluster being typed at the caret and its Odia, and the current view.
    QLabel* lblCluster;
    QLabel* lblView;
    void updateStatusBar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmNotePad* createDocumentWindow(int slot);
    // The Options menu's on/off choices: read from the store at start-up, and given to each
    // document window.
    void loadOptionToggles();
    void applyOptionToggles(frmNotePad* doc);
    void finishStartUp();
    // Each folder adds the rows of its own commands.
    void registerCommands();
    // Each command with a picture runs from the toolbar button that shows it.
    void placeToolbarCommands();
    void buildStatusBar();
    // Brings the edit buttons back after the last document had closed.
    void showHiddenEditButtons();
    void showMenusOf(frmNotePad* window);
    void updateMenuBar();
    // Lines up the minimised windows along the bottom; gives the top of their rows.
    int arrangeIcons();
    void buildMenus();
    // Tells the user, once, when the word suggestions cannot work.
    void watchWordSuggestions();

    UiServices& ui_;
    AppState state_;
    CommandTable commands_;
    std::vector<QMenu*> frameMenus_;
    RecentFiles recent_{state_.registry, mnuRecentFile};
    FileCommands files_{state_.registry, ui_, [this](const QString& path) { recent_.RememberRecentFile(path); }, this};
    DocumentRecovery recovery_{state_.registry, ui_, this};
    // The lexicon and accepted words the input panes' word suggestions share.
    WordSuggestionSource words_;
    MdiBackground* mdiArea_;
    Toolbar* picToolbar_;
    FileDrops* drops_;
    frmNotePad* menuOwner_ = nullptr;
    frmKeyMap* keyMap_ = nullptr;
};
