#include "frmMDI.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "EditCommands.h"
#include "FileDrops.h"
#include "MdiBackground.h"
#include "RecentFileItems.h"
#include "SpellMarks.h"
#include "UiServices.h"
#include "UserWordsFile.h"
#include "WordMenu.h"
#include "WordSuggestions.h"

namespace {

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

    buildMenus();
    buildStatusBar();
    wireToolbar();
    drops_ = new FileDrops([this](const QStringList& paths) { OpenFiles(paths); }, this);
    setAcceptDrops(true);
    installEventFilter(drops_);
    // A document just written needs no recovery copy any more.
    files_.onWritten = [this](Document& document) { recovery_.copyNow(document); };
    state_.registry.setWindowFactory([this](int slot) { return createDocumentWindow(slot); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub) {
            if (auto* doc = qobject_cast<frmNotePad*>(sub->widget())) showMenusOf(doc);
        } else {
            updateMenuBar();
        }
        updateStatusBar();
    });
    menuBar()->setNativeMenuBar(false);
    resize(777, 572 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

frmMDI::~frmMDI() {
    // The MDI area reports activations while it is torn down; nothing may react to them.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void frmMDI::buildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open"));
    mnuFileConvertDocument = mnuFile->addAction(QStringLiteral("Convert &Legacy Document..."));
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuSeparator = mnuFile->addSeparator();
    mnuRecentFile = addRecentFileItems(mnuFile);
    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptionsToolbar = mnuOptions->addAction(QStringLiteral("&Toolbar"));
    mnuOptionsToolbar->setCheckable(true);

    connect(mnuFileNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(mnuFileOpen, &QAction::triggered, this, &frmMDI::PromptAndOpenFile);
    connect(mnuFileConvertDocument, &QAction::triggered, this, &frmMDI::ConvertLegacyDocumentFile);
    wireRecentItems(mnuRecentFile);
    connect(mnuFileExit, &QAction::triggered, this, &frmMDI::ExitAtOnce);
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] { syncToolbarMark(mnuOptionsToolbar); });
    connect(mnuOptionsToolbar, &QAction::triggered, this, [this] { ToggleToolbar(this); });
    buildHelpMenu();
    showMenusOf(nullptr);
}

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
        state_.registry.DocumentStates[1].IsClosed = false;
    }
    frmNotePad* first = state_.registry.window(1);
    first->subWindow()->show();
    first->setImporting(false);
    first->Text1->setText(kPlaceholder);
    first->document().markUnmodified();
    // Selected, so that the first keystroke replaces it.
    first->Text1->selectAll();
    finishStartUp();
}

void frmMDI::finishStartUp() {
    LoadRecentFileMenus();
    state_.search.SearchDirection = 1;
    recovery_.OfferRestore();
    watchWordSuggestions();
}

frmNotePad* frmMDI::createDocumentWindow(int /*slot*/) {
    auto* doc = new frmNotePad(*this);
    // The registry keeps each slot's modified state as its document marks it.
    connect(&doc->document(), &Document::modifiedMarked, this, [this, doc](bool modified) {
        const int s = doc->slot();
        if (s >= 1 && s <= state_.registry.upperBound()) state_.registry.DocumentStates[s].IsModified = modified;
    });
    QMdiSubWindow* sub = mdiArea_->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(sub->sizeHint());
    for (TextPane* pane : {doc->Text1, doc->txtOutput}) {
        pane->installEventFilter(drops_);
        pane->viewport()->installEventFilter(drops_);
    }
    wireFileCommands(doc);
    recovery_.watch(doc->document());
    wireEditCommands(doc);
    wireSearchCommands(doc);
    wireOdiaCommands(doc);
    auto* suggestions = new WordSuggestions(doc->Text1, words_, doc);
    auto* marks = new SpellMarks(doc, words_, doc);
    new WordMenu(doc, *suggestions, *marks, words_, doc);
    connect(doc->mnuOptionsMyWords, &QAction::triggered, this, [this, doc] { EditUserWords(doc); });
    connect(doc->mnuOptions, &QMenu::aboutToShow, this, [this, doc] { syncToolbarMark(doc->mnuOptionsToolbar); });
    if (!state_.OdiaFont.isEmpty()) doc->document().setOdiaFont(state_.OdiaFont);
    wireOptionToggles(doc);
    connect(doc->mnuOptionsOdiaFont, &QAction::triggered, this, [this, doc] { ChooseOdiaFont(doc); });
    if (state_.InputFontSize > 0 && state_.OutputFontSize > 0) {
        doc->setPaneSizes(state_.InputFontSize, state_.OutputFontSize);
    }
    connect(doc, &frmNotePad::paneSizesZoomed, this, &frmMDI::RememberPaneSizes);
    connect(doc->mnuOptionsToolbar, &QAction::triggered, this, [this, doc] { ToggleToolbar(doc); });
    connect(doc->mnuWindowCascade, &QAction::triggered, this, [this] { Arrange(0); });
    connect(doc->mnuWindowTile, &QAction::triggered, this, [this] { Arrange(1); });
    connect(doc->mnuWindowArrange, &QAction::triggered, this, [this] { Arrange(3); });
    wireHelpCommands(doc);  // last: the status bar reads what the other commands changed
    return doc;
}

frmNotePad* frmMDI::activeDocument() const {
    QMdiSubWindow* sub = mdiArea_->activeSubWindow();
    if (!sub) sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<frmNotePad*>(sub->widget()) : nullptr;
}

void frmMDI::NewDocument() {
    frmNotePad* doc = state_.registry.windowForNewDocument();
    if (!doc) return;
    doc->document().setCaption(QStringLiteral("Untitled:%1").arg(doc->slot()));
    doc->Text1->setText(kPlaceholder);
    doc->document().markUnmodified();
    doc->Text1->selectAll();
    doc->showActive();
    picToolbar_->setEditButtonsVisible(true);
}

void frmMDI::wireToolbar() {
    connect(picToolbar_->imgFileNewButton, &ImageButton::clicked, this, &frmMDI::NewDocument);
    connect(picToolbar_->imgFileOpenButton, &ImageButton::clicked, this, &frmMDI::PromptAndOpenFile);
    connect(picToolbar_->imgCutButton, &ImageButton::clicked, this, [this] { CutSelection(activeDocument()); });
    connect(picToolbar_->imgCopyButton, &ImageButton::clicked, this, [this] { CopySelection(activeDocument()); });
    connect(picToolbar_->imgPasteButton, &ImageButton::clicked, this, [this] { PasteClipboard(activeDocument()); });
}

// Runs when the Toolbar item of `window` was chosen; choosing a checkable item has already
// reversed its mark.
void frmMDI::ToggleToolbar(QWidget* window) {
    QAction* item = window == this ? mnuOptionsToolbar : static_cast<frmNotePad*>(window)->mnuOptionsToolbar;
    if (window != this) mnuOptionsToolbar->setChecked(item->isChecked());
    picToolbar_->setVisible(item->isChecked());
}

void frmMDI::syncToolbarMark(QAction* item) { item->setChecked(picToolbar_->isVisible()); }

int frmMDI::arrangeIcons() {
    // Minimised windows side by side along the bottom, rows growing upwards.
    const QRect area = mdiArea_->viewport()->rect();
    int x = 0;
    int rowTop = -1;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isVisible() || !sub->isMinimized()) continue;
        const QSize size = sub->size();
        if (rowTop < 0) rowTop = area.height() - size.height();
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
            if (sub->isMaximized()) sub->showNormal();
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

void frmMDI::ExitAtOnce() { ui_.endProcess(); }

void frmMDI::showMenusOf(frmNotePad* window) {
    menuBar()->clear();
    menuOwner_ = window;
    if (window) {
        for (QMenu* menu : window->menus()) menuBar()->addMenu(menu);
    } else {
        menuBar()->addMenu(mnuFile);
        menuBar()->addMenu(mnuOptions);
        menuBar()->addMenu(mnuHelp);
    }
}

void frmMDI::updateMenuBar() {
    if (!state_.registry.HasOpenDocuments()) {
        showMenusOf(nullptr);
        return;
    }
    if (frmNotePad* doc = activeDocument(); doc && doc != menuOwner_) showMenusOf(doc);
}
