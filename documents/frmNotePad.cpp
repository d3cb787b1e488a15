/*
 * A document window with two panes side by side: Text1, where the user types, and txtOutput, a
 * locked pane that LiveOutput fills with the converted text, plus two small scroll bars that set
 * each pane's font size. The constructor builds the panes and bars, then connects the Document's
 * signals so that loading, caption, modified-mark and output-setting changes reach the panes.
 * Input edits reach LiveOutput through onInputChange. While importing_ is set, changes only mark
 * the output stale, and a single rebuild follows once the document's text is replaced. An event
 * filter on both panes and their viewports tracks the last focused pane and turns Ctrl+wheel into
 * zoom steps; closing asks the DocumentHost first.
 */
#include "frmNotePad.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "DocumentLayout.h"
#include "EngineText.h"
#include "LiveOutput.h"
#include "OdiaOutputPane.h"

namespace {

// Points for the output pane. The bar shows it rounded: 20.25 becomes 20.
constexpr qreal kOutputFontSize = 20.25;

// The legacy codes read as Latin letters in any other font; say where the readable view is.
QString legacyOutputTooltip() {
    // An empty tooltip, which shows none, when the legacy font is installed.
    if (QFontDatabase::families().contains(frmNotePad::kLegacyFont)) return {};
    return QStringLiteral("The %1 font is not installed, so these glyph codes show as other "
                          "letters. Options > Unicode Odia shows the text in Unicode Odia.")
        .arg(frmNotePad::kLegacyFont);
}

// A menu caption shows "&" as an access key; a font name must show as it is.
QString literalCaption(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// From 8 to 72 points, one point per step or page. The starting 8 is replaced at the end of the
// constructor.
QScrollBar* makeSizeBar(QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(8, 72);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(8);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

}  // namespace

frmNotePad::frmNotePad(DocumentHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    // Closing does not delete the window.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    Text1 = new TextPane(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 0, 321, 473);
    document_ = new Document(Text1->document(), this);
    showTitle();

    txtOutput = new OdiaOutputPane(this);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtOutput->setGeometry(336, 0, 401, 473);
    // The output pane is not meant for typing; it only shows what LiveOutput writes.
    txtOutput->setLocked(true);
    QFont outputFont(frmNotePad::kLegacyFont);
    outputFont.setPointSizeF(kOutputFontSize);
    outputFont.setBold(false);
    txtOutput->setFont(outputFont);
    txtOutput->setCopyFilter(CleanOutputCopy);

    VScroll1 = makeSizeBar(this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(322, 12, 12, 24);
    VScroll1->setToolTip(QStringLiteral("Input text size"));
    VScroll2 = makeSizeBar(this);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setGeometry(321, 48, 12, 24);
    VScroll2->setToolTip(QStringLiteral("Odia text size"));
    // lastFocusedPane has an answer even before either pane has had the focus.
    lastPane_ = Text1;
    Text1->installEventFilter(this);
    txtOutput->installEventFilter(this);
    // The viewports are filtered as well, because wheel events over a pane arrive at its viewport,
    // which is what the Ctrl+wheel zoom checks.
    Text1->viewport()->installEventFilter(this);
    txtOutput->viewport()->installEventFilter(this);

    setTabOrder(Text1, txtOutput);
    setTabOrder(txtOutput, VScroll1);
    setTabOrder(VScroll1, VScroll2);
    setFocusProxy(Text1);
    resize(745, 483);

    // The bars drive the fonts; anything that moves a bar, including zoomPanes, resizes its pane.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Text1->setFontSize(v); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { txtOutput->setFontSize(v); });

    // The load steps.
    live_ = new LiveOutput(Text1, txtOutput, lineConverter(document_->converter(), false), this);
    txtOutput->setToolTip(legacyOutputTooltip());
    // Every edit of the input, with its position and the counts of characters removed and added,
    // goes to onInputChange.
    connect(Text1->document(), &QTextDocument::contentsChange, this, &frmNotePad::onInputChange);
    connect(document_, &Document::modifiedMarked, this, &frmNotePad::showModified);
    connect(document_, &Document::captionChanged, this, &frmNotePad::showTitle);
    // From here until textReplaced, edits only mark the output stale instead of converting line by
    // line.
    connect(document_, &Document::textReplacing, this, [this] { setImporting(true); });
    connect(document_, &Document::textReplaced, this, [this] {
        setImporting(false);
        // The new text is shown from its start, scrolled to the top left.
        Text1->moveCursor(QTextCursor::Start);
        Text1->horizontalScrollBar()->setValue(0);
        Text1->verticalScrollBar()->setValue(0);
        // Converted once; the document sets its own mark after loading or restoring.
        live_->rebuild();
    });
    connect(document_, &Document::unicodeOutputChanged, this, &frmNotePad::showUnicodeOutput);
    connect(document_, &Document::odiaFontChanged, this, &frmNotePad::showOdiaFont);
    connect(document_, &Document::odiaDigitsChanged, this, &frmNotePad::showOdiaDigits);
    // Sizes round half to even, as the bars take whole points.
    VScroll1->setValue(static_cast<int>(std::nearbyint(Text1->fontSize())));
    VScroll2->setValue(static_cast<int>(std::nearbyint(txtOutput->fontSize())));
}

frmNotePad::~frmNotePad() = default;

// Each step changes the size by at least one point: 4 up one step gives lround(4.4) = 4, raised to
// 5, and 20 gives 22. There is no clamp here; the bars keep their sizes within 8 to 72.
int frmNotePad::zoomedSize(int size, int steps) {
    for (; steps > 0; --steps) size = std::max(size + 1, static_cast<int>(std::lround(size * 1.1)));
    for (; steps < 0; ++steps) size = std::min(size - 1, static_cast<int>(std::lround(size / 1.1)));
    return size;
}

void frmNotePad::setPaneSizes(int inputSize, int outputSize) {
    // The bars keep their range; their change handling sets the fonts.
    VScroll1->setValue(inputSize);
    VScroll2->setValue(outputSize);
}

void frmNotePad::zoomPanes(int steps) {
    setPaneSizes(zoomedSize(VScroll1->value(), steps), zoomedSize(VScroll2->value(), steps));
    // Emits the bars' values after they were clamped, not the computed sizes.
    emit paneSizesZoomed(VScroll1->value(), VScroll2->value());
}

void frmNotePad::normalPaneSizes() {
    setPaneSizes(kNormalInputSize, kNormalOutputSize);
    // The window's own font size, which the bar shows rounded.
    Text1->setFontSize(font().pointSizeF());
}

void frmNotePad::setWordWrap(bool on) {
    Text1->setWordWrap(on);
    txtOutput->setWordWrap(on);
    // Wrapping changes where lines fall, so the output is brought back in line with the caret.
    FollowCaret();
}

void frmNotePad::showUnicodeOutput(bool on) {
    txtOutput->setFontName(on ? document_->odiaFont() : frmNotePad::kLegacyFont);
    txtOutput->setToolTip(on ? QString() : legacyOutputTooltip());
    // While importing, only the converter is swapped; the rebuild waits for the end of the import.
    if (importing_) {
        live_->setConverterOnly(lineConverter(document_->converter(), on));
    } else {
        live_->setConverter(lineConverter(document_->converter(), on));
    }
}

void frmNotePad::showOdiaFont(const QString& family) {
    if (document_->unicodeOutput()) txtOutput->setFontName(family);
}

void frmNotePad::showOdiaDigits() {
    // Only the Unicode rendering writes digits differently.
    if (!document_->unicodeOutput()) return;
    if (importing_) {
        live_->markStale();
    } else {
        live_->rebuild();
    }
}

void frmNotePad::loadFonts() {
    // Nothing to fill until the font menu exists.
    if (!mnuFont) return;
    const QStringList families = QFontDatabase::families();
    for (int i = 0; i < families.size(); ++i) {
        QAction* item = mnuFont->addAction(literalCaption(families[i]));
        // The item's data keeps the family name as it is, without the doubled "&" of its caption.
        item->setData(families[i]);
        connect(item, &QAction::triggered, this,
                [this, item] { Text1->setFontName(item->data().toString()); });
        mnuFontName.push_back(item);
    }
}

void frmNotePad::showTitle() {
    // Qt reads "[*]" in a title as the place of its own modified mark; doubled, it shows as itself.
    setWindowTitle(shownCaption().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

QString frmNotePad::shownCaption() const { return shownModified_ ? caption() + QLatin1Char('*') : caption(); }

void frmNotePad::showModified(bool modified) {
    // An unchanged mark leaves the title as it is.
    if (modified == shownModified_) return;
    shownModified_ = modified;
    showTitle();
}

void frmNotePad::FollowCaret() { live_->followCaret(); }

void frmNotePad::onInputChange(int position, int removed, int added) {
    // While importing, the output is only marked stale; a rebuild follows later.
    if (importing_) {
        live_->markStale();
        return;
    }
    live_->inputChanged(position, removed, added);
}

void frmNotePad::RefreshTheOdiaTextBox() {
    // Ends importing, marks the document modified and converts the whole input again in one pass.
    importing_ = false;
    document_->markModified();
    live_->rebuild();
}

int frmNotePad::LineCount() const { return Text1->lineCount(); }

int frmNotePad::LineForCharacterIndex(const int& lIndex) const { return Text1->lineFromChar(lIndex); }

int frmNotePad::FirstVisibleLine() const { return Text1->firstVisibleLine(); }

TextPane* frmNotePad::focusedPane() const {
    QWidget* w = focusWidget();
    // Only the two panes count as focused panes; focus on a bar or elsewhere gives null.
    if (w == Text1 || w == txtOutput) return static_cast<TextPane*>(w);
    return nullptr;
}

TextPane* frmNotePad::lastFocusedPane() const {
    if (TextPane* pane = focusedPane()) return pane;
    return lastPane_;
}

bool frmNotePad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == txtOutput)) {
        lastPane_ = static_cast<TextPane*>(watched);
    }
    // Ctrl+wheel over either pane zooms both, a step per notch.
    if (event->type() == QEvent::Wheel && (watched == Text1->viewport() || watched == txtOutput->viewport())) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Small wheel deltas add up until they make a notch: three deltas of 40 make one step
            // of 120 and leave 0. Division truncates toward zero, so a leftover keeps its sign.
            wheelZoom_ += wheel->angleDelta().y();
            const int steps = wheelZoom_ / QWheelEvent::DefaultDeltasPerStep;
            wheelZoom_ -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) zoomPanes(steps);
            // The event is consumed, so the pane does not also scroll.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Null when the window is not inside a QMdiSubWindow.
QMdiSubWindow* frmNotePad::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void frmNotePad::showActive() {
    QMdiSubWindow* sub = subWindow();
    if (!sub) {
        show();
        return;
    }
    sub->show();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
}

bool frmNotePad::requestClose() {
    // Closing the sub-window sends this widget's closeEvent too.
    if (QMdiSubWindow* sub = subWindow()) return sub->close();
    return close();
}

void frmNotePad::closeConfirmed() {
    // Lets closeEvent go ahead without asking the host again.
    closeConfirmed_ = true;
    requestClose();
}

void frmNotePad::closeEvent(QCloseEvent* event) {
    // The host may refuse, and the window then stays open.
    if (!closeConfirmed_ && !host_.queryUnload(*this)) {
        event->ignore();
        return;
    }
    host_.unload(*this);
    event->accept();
}

void frmNotePad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyResizeRules();
}

void frmNotePad::applyResizeRules() {
    PaneGeometry g;
    // Input width is converted to units; the other values go in as they are.
    g.inputWidth = static_cast<float>(Text1->width() / UnitMapping::kPixelsPerUnitX);
    g.inputHeight = static_cast<float>(Text1->height());
    g.bar1Top = static_cast<float>(VScroll1->y());
    g.bar1Height = static_cast<float>(VScroll1->height());
    ::applyResizeRules(UnitMapping::interiorWidthUnits(width()),
                       UnitMapping::interiorHeightUnits(height()), g);
    Text1->resize(UnitMapping::xPixels(g.inputWidth), UnitMapping::yPixels(g.inputHeight));
    txtOutput->setGeometry(UnitMapping::xPixels(g.outputLeft), 0, UnitMapping::xPixels(g.outputWidth),
                           UnitMapping::yPixels(g.outputHeight));
    VScroll1->move(UnitMapping::xPixels(g.bar1Left), UnitMapping::yPixels(g.bar1Top));
    VScroll2->move(UnitMapping::xPixels(g.bar2Left), UnitMapping::yPixels(g.bar2Top));
}

void frmNotePad::refreshWindowList() {
    // Drops the previous list's items, the separator among them. deleteLater waits in case one of
    // these actions is the one being handled.
    for (QAction* a : windowListActions_) {
        windowListMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    QMdiSubWindow* own = subWindow();
    QMdiArea* area = own ? own->mdiArea() : nullptr;
    if (!area) return;
    windowListActions_.push_back(windowListMenu_->addSeparator());
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        auto* doc = qobject_cast<frmNotePad*>(sub->widget());
        // Sub-windows holding other widgets are skipped and get no number.
        if (!doc) continue;
        ++n;
        QAction* item = windowListMenu_->addAction(
            (n < 10 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n)) + literalCaption(doc->shownCaption()));
        item->setCheckable(true);
        item->setChecked(sub == area->activeSubWindow());
        // QPointer keeps an item of a window closed since then from doing anything.
        connect(item, &QAction::triggered, area, [area, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub) area->setActiveSubWindow(sub);
        });
        windowListActions_.push_back(item);
    }
}
