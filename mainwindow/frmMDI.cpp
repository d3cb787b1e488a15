/*
 * Builds the main MDI window and runs its document windows. The constructor puts the toolbar strip
 * above the MDI area and registers every command row in commands_. Menus and toolbar buttons are
 * built from those rows, and file drops, recovery copies and the registry's window factory are
 * connected. startUp then opens the files given, or a placeholder document when none opens. Every
 * window from createDocumentWindow is tied to the shared word data, recovery, the drop filter and
 * the current options. showMenusOf puts the active document's menus on the bar, or the frame's own
 * when none is active.
 */
#include "frmMDI.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "EditCommandRows.h"
#include "ExportCommandRows.h"
#include "FileDrops.h"
#include "MainWindowCommandRows.h"
#include "MdiBackground.h"
#include "MenuLayouts.h"
#include "SaveCommandRows.h"
#include "SearchCommandRows.h"
#include "SpellMarks.h"
#include "UiServices.h"
#include "UserWordsFile.h"
#include "WordMenu.h"
#include "WordSuggestions.h"

namespace {

// Shown selected in each new document, so the first keystroke replaces it.
const QString kPlaceholder = QStringLiteral("eThaare lekhantu");

}  // namespace

frmMDI::frmMDI(UiServices& ui, QWidget* parent) : frmMDI(ui, installedLexiconPath(), parent) {}

frmMDI::frmMDI(UiServices& ui, const std::string& lexiconPath, QWidget* parent)
    : QMainWindow(parent), ui_(ui), words_(lexiconPath, userWordsFileAt(defaultUserWordsPath())) {
    setWindowTitle(kAppTitle);
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picToolbar_ = new Toolbar(client);
    mdiArea_ = new MdiBackground(client);
    layout->addWidget(picToolbar_);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(client);

    // Commands come first: buildMenus and placeToolbarCommands both read commands_.
    registerCommands();
    buildMenus();
    buildStatusBar();
    placeToolbarCommands();
    drops_ = new FileDrops([this](const QStringList& paths) { OpenFiles(paths); }, this);
    setAcceptDrops(true);
    // The document panes get the same filter in createDocumentWindow, so drops work over the frame
    // and over the text.
    installEventFilter(drops_);
    // A document just written needs no recovery copy any more.
    files_.onWritten = [this](Document& document) { recovery_.copyNow(document); };
    // The registry calls this whenever a slot needs a window.
    state_.registry.setWindowFactory([this](int slot) { return createDocumentWindow(slot); });
    // A null sub means no sub-window is active; updateMenuBar then decides which menus to show.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub) {
            if (auto* doc = qobject_cast<frmNotePad*>(sub->widget())) showMenusOf(doc);
        } else {
            updateMenuBar();
        }
        updateStatusBar();
    });
    // A menu bar inside the window, so its height is known for the size below.
    menuBar()->setNativeMenuBar(false);
    // The client area keeps 777 x 572 whatever heights the menu bar and status bar take.
    resize(777, 572 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

frmMDI::~frmMDI() {
    // The MDI area reports activations while it is torn down; nothing may react to them.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void frmMDI::registerCommands() {
    addFileCommands(commands_, *this);
    addSaveCommands(commands_, files_);
    addExportCommands(commands_, *this, files_, words_);
    addEditCommands(commands_, *this);
    addSearchCommands(commands_, *this, state_.search);
    addOptionCommands(commands_, *this);
    addWindowCommands(commands_, *this);
    addHelpCommands(commands_, *this);
}

void frmMDI::buildMenus() {
    // The leading :: calls the free function, not this member.
    BuiltMenus built = ::buildMenus(commands_, frameMenuLayout(), nullptr, this);
    mnuFile = built.menu(QStringLiteral("mnuFile"));
    mnuOptions = built.menu(QStringLiteral("mnuOptions"));
    mnuHelp = built.menu(QStringLiteral("mnuHelp"));
    mnuFileNew = built.item(QStringLiteral("mnuFileNew"));
    mnuFileOpen = built.item(QStringLiteral("mnuFileOpen"));
    mnuFileConvertDocument = built.item(QStringLiteral("mnuFileConvertDocument"));
    mnuFileExit = built.item(QStringLiteral("mnuFileExit"));
    mnuSeparator = built.item(QStringLiteral("mnuSeparator"));
    mnuOptionsToolbar = built.item(QStringLiteral("mnuOptionsToolbar"));
    mnuHelpKeyboardMap = built.item(QStringLiteral("mnuHelpKeyboardMap"));
    mnuHelpAbout = built.item(QStringLiteral("mnuHelpAbout"));
    // Refilled in place: the recent files keep a reference to the list.
    mnuRecentFile = std::move(built.recentFiles);
    frameMenus_ = std::move(built.bar);
    // The frame's own menus show until a document becomes active.
    showMenusOf(nullptr);
}

void frmMDI::placeToolbarCommands() {
    for (const Command& row : commands_.rows()) {
        if (row.icon.isEmpty()) continue;
        if (ImageButton* button = picToolbar_->button(row.icon)) {
            // The lambda keeps a reference to the row, so commands_ must not add or move rows
            // after this.
            connect(button, &ImageButton::clicked, this, [&row] { row.runFor({}); });
        }
    }
}

// Option toggles, font and pane sizes are loaded before any document window is made, because
// createDocumentWindow applies them.
void frmMDI::startUp(const QStringList& files) {
    show();
    state_.registry.reset();
    loadOptionToggles();
    state_.OdiaFont = storedOdiaFont();
    loadStoredPaneSizes();
    if (!files.isEmpty()) {
        // The files take the place of the new document, from slot 1 on; it is made only when
        // none of them could be opened.
        state_.registry.DocumentStates[1].IsClosed = true;
        OpenFiles(files);
        if (state_.registry.HasOpenDocuments()) {
            finishStartUp();
            return;
        }
        // No file could be opened, so slot 1 becomes the placeholder document after all. Example:
        // both of "a.txt" and "b.txt" fail.
        state_.registry.DocumentStates[1].IsClosed = false;
    }
    frmNotePad* first = state_.registry.window(1);
    first->subWindow()->show();
    first->setImporting(false);
    first->Text1->setText(kPlaceholder);
    // After setText, so the placeholder does not count as a change.
    first->document().markUnmodified();
    // Selected, so that the first keystroke replaces it.
    first->Text1->selectAll();
    finishStartUp();
}

void frmMDI::finishStartUp() {
    // Runs after the documents exist, so their menus are filled too.
    LoadRecentFileMenus();
    state_.search.SearchDirection = 1;
    recovery_.OfferRestore();
    watchWordSuggestions();
}

frmNotePad* frmMDI::createDocumentWindow(int /*slot*/) {
    auto* doc = new frmNotePad(*this);
    doc->buildMenus(commands_, documentMenuLayout());
    // The registry keeps each slot's modified state as its document marks it.
    connect(&doc->document(), &Document::modifiedMarked, this, [this, doc](bool modified) {
        const int s = doc->slot();
        // A slot outside 1..upperBound is ignored, not written.
        if (s >= 1 && s <= state_.registry.upperBound()) state_.registry.DocumentStates[s].IsModified = modified;
    });
    QMdiSubWindow* sub = mdiArea_->addSubWindow(doc);
    // Closing the sub-window deletes it along with the document widget inside.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(sub->sizeHint());
    for (TextPane* pane : {doc->Text1, doc->txtOutput}) {
        pane->installEventFilter(drops_);
        // Drops onto a scrolling pane arrive at its viewport, so both get the filter.
        pane->viewport()->installEventFilter(drops_);
    }
    recovery_.watch(doc->document());
    // These helpers are parented to the document window and go with it.
    auto* suggestions = new WordSuggestions(doc->Text1, words_, doc);
    auto* marks = new SpellMarks(doc, words_, doc);
    new WordMenu(doc, *suggestions, *marks, words_, doc);
    if (!state_.OdiaFont.isEmpty()) doc->document().setOdiaFont(state_.OdiaFont);
    applyOptionToggles(doc);
    // Sizes are applied only when both are positive; 0 means none was stored.
    if (state_.InputFontSize > 0 && state_.OutputFontSize > 0) {
        doc->setPaneSizes(state_.InputFontSize, state_.OutputFontSize);
    }
    connect(doc, &frmNotePad::paneSizesZoomed, this, &frmMDI::RememberPaneSizes);
    // The caret moves with every keystroke; only the active window's caret is shown.
    connect(doc->Text1, &QPlainTextEdit::cursorPositionChanged, this, [this, doc] {
        if (doc == activeDocument()) updateStatusBar();
    });
    return doc;
}

frmNotePad* frmMDI::activeDocument() const {
    QMdiSubWindow* sub = mdiArea_->activeSubWindow();
    // activeSubWindow is null while the main window itself is inactive; currentSubWindow still
    // gives the last active one.
    if (!sub) sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<frmNotePad*>(sub->widget()) : nullptr;
}

void frmMDI::NewDocument() {
    frmNotePad* doc = state_.registry.windowForNewDocument();
    // No window could be had for a new document, so nothing is changed.
    if (!doc) return;
    // Example: slot 3 is captioned "Untitled:3".
    doc->document().setCaption(QStringLiteral("Untitled:%1").arg(doc->slot()));
    doc->Text1->setText(kPlaceholder);
    doc->document().markUnmodified();
    doc->Text1->selectAll();
    doc->showActive();
    // A document exists again, so the edit buttons come back.
    picToolbar_->setEditButtonsVisible(true);
}

// Runs when a Toolbar item was chosen; choosing a checkable item has already reversed its mark.
void frmMDI::ToggleToolbar(const QAction* chosen) {
    // chosen may be a document window's item; the frame's item gets the same mark so that all
    // agree.
    if (chosen != mnuOptionsToolbar) mnuOptionsToolbar->setChecked(chosen->isChecked());
    picToolbar_->setVisible(chosen->isChecked());
}

// Returns the top of the highest row of minimised windows, or the area's height when there are
// none. Example: area 400 x 400 and icons 160 x 30: two sit at x 0 and 160 with top 370, the third
// wraps to x 0 with top 340, and 340 is returned.
int frmMDI::arrangeIcons() {
    // Minimised windows side by side along the bottom, rows growing upwards.
    const QRect area = mdiArea_->viewport()->rect();
    int x = 0;
    int rowTop = -1;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isVisible() || !sub->isMinimized()) continue;
        const QSize size = sub->size();
        if (rowTop < 0) rowTop = area.height() - size.height();
        // x > 0 keeps a window wider than the area on its row, at x 0, instead of starting an
        // empty row.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            rowTop -= size.height();
        }
        sub->move(x, rowTop);
        x += size.width();
    }
    return rowTop < 0 ? area.height() : rowTop;
}

void frmMDI::Arrange(int code) {
    switch (code) {
    case 0:
        mdiArea_->cascadeSubWindows();
        break;
    case 1: {
        std::vector<QMdiSubWindow*> windows;
        bool anyMinimised = false;
        for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
            if (!sub->isVisible()) continue;
            if (sub->isMinimized()) anyMinimised = true;
            else windows.push_back(sub);
        }
        if (windows.empty()) break;
        const int width = mdiArea_->viewport()->width();
        // The minimised windows keep their row at the bottom, where they stay reachable.
        const int height = anyMinimised ? arrangeIcons() : mdiArea_->viewport()->height();
        const int n = static_cast<int>(windows.size());
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* sub = windows[i];
            // A maximised window is restored first, otherwise setGeometry would not place it.
            if (sub->isMaximized()) sub->showNormal();
            // Integer bands that add up to exactly height. Example: height 340 and three windows
            // give tops 0, 113 and 226, and bottoms 113, 226 and 340.
            const int top = height * i / n;
            const int bottom = height * (i + 1) / n;
            sub->setGeometry(0, top, width, bottom - top);
        }
        break;
    }
    case 3:
        arrangeIcons();
        break;
    default:
        break;
    }
}

// The end of the process is left to the UiServices in use.
void frmMDI::ExitAtOnce() { ui_.endProcess(); }

void frmMDI::showMenusOf(frmNotePad* window) {
    // clear() only takes the menus off the bar; they stay with their window or in frameMenus_ and
    // are added again later.
    menuBar()->clear();
    menuOwner_ = window;
    if (window) {
        for (QMenu* menu : window->menus()) menuBar()->addMenu(menu);
    } else {
        for (QMenu* menu : frameMenus_) menuBar()->addMenu(menu);
    }
}

// With documents open, the bar changes only when the active document is not already its owner.
// When there is no active document the bar stays as it is.
void frmMDI::updateMenuBar() {
    if (!state_.registry.HasOpenDocuments()) {
        showMenusOf(nullptr);
        return;
    }
    if (frmNotePad* doc = activeDocument(); doc && doc != menuOwner_) showMenusOf(doc);
}
