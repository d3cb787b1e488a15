/*
 * Tests the toolbar strip of five ImageButtons (New File, Open File, Cut, Copy, Paste). Each
 * button has a released and a pressed picture held in hidden QLabels on the strip, and its face is
 * compared with these pixel by pixel. Raw mouse events sent with explicit held buttons check how
 * the face follows the mouse. PaintWatch records which face was painted, and WatchingUi inspects
 * the toolbar while the open dialog is up. The tests also check each button's command and how the
 * edit buttons and the EditButtonsHidden flag follow open documents and the Options > Toolbar
 * choice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "AppFixture.h"
#include "MdiBackground.h"

namespace {

// Both sides are converted to RGB32 so that differing pixmap formats do not matter; QImage
// equality then compares pixels.
bool sameImage(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
}
// The face counts as pressed or released when it matches that picture exactly.
bool showsPressed(const ImageButton* b) { return sameImage(b->face(), b->pressedPicture()->pixmap()); }
bool showsReleased(const ImageButton* b) { return sameImage(b->face(), b->releasedPicture()->pixmap()); }

// A mouse event as the platform delivers it, with the set of buttons held.
void send(ImageButton* b, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The held set is given apart from the button that changed, so steps can hold left and right
    // together or add the middle button.
    QMouseEvent event(type, QPointF(at), b->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the face can be checked right after each step.
    QApplication::sendEvent(b, &event);
}

// Remembers whether the face last painted was the pressed one.
class PaintWatch : public QObject {
public:
    // The watcher filters the button's own events from construction on.
    explicit PaintWatch(ImageButton* button) : button_(button) { button->installEventFilter(this); }
    int paints = 0;
    bool lastPaintedPressed = false;

protected:
    // Samples the face at every paint of the button; returning false lets the paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::Paint) {
            ++paints;
            lastPaintedPressed = showsPressed(button_);
        }
        return false;
    }

private:
    ImageButton* button_;
};

// Scripted answers, with a look at the toolbar while the open dialog is up.
class WatchingUi : public ScriptedUiServices {
public:
    // Left empty by default, so the dialog call passes straight through.
    std::function<void()> whileOpenDialogIsUp;
    // Runs the look first, while the dialog is up, then gives the scripted file answer.
    std::optional<QString> openFileName(QWidget* parent, const QString& preset) override {
        if (whileOpenDialogIsUp) whileOpenDialogIsUp();
        return ScriptedUiServices::openFileName(parent, preset);
    }
};

}  // namespace

class ToolbarTest : public AppFixture {
protected:
    Toolbar* bar() const { return mdi->picToolbar(); }
    // The edit buttons' own state (the strip itself may be hidden) and the flag.
    std::pair<bool, bool> editState() const {
        // isVisibleTo(bar()) ignores whether the strip itself is shown, so this checks the
        // buttons' own state.
        for (ImageButton* b : bar()->editButtons()) {
            EXPECT_EQ(b->isVisibleTo(bar()), bar()->imgCutButton->isVisibleTo(bar())) << "the three go together";
        }
        // Returns Cut's own visibility paired with the frame's EditButtonsHidden flag.
        return {bar()->imgCutButton->isVisibleTo(bar()), mdi->state().EditButtonsHidden};
    }
    void closeAll() {
        // Asks each open window to close, then flushes deferred deletions so the windows are gone
        // before the next check.
        mdi->state().registry.forEachOpen([](int, frmNotePad* w) { w->requestClose(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void setToolbarShown(bool shown) {
        // The Options menu gets its aboutToShow first, as when the user opens it, before its
        // Toolbar item is read or triggered.
        emit mdi->mnuOptions->aboutToShow();
        // Toggles only when the strip differs from the wanted state, so the helper can be called
        // in either state.
        if (mdi->picToolbar()->isVisible() != shown) mdi->mnuOptionsToolbar->trigger();
        ASSERT_EQ(mdi->picToolbar()->isVisible(), shown);
    }
};

TEST_F(ToolbarTest, FiveButtonsAndTenHiddenPictures) {
    struct Case {
        ImageButton* button;
        const char* name;
        const char* tip;
        QRect geometry;
    };
    // New and Open are 24 wide at 0 and 24; the three edit buttons are 25 wide at steps of 24 from
    // 56, so neighbours share one column.
    const Case cases[] = {
        {bar()->imgFileNewButton, "imgFileNewButton", "New File", {0, 0, 24, 22}},
        {bar()->imgFileOpenButton, "imgFileOpenButton", "Open File", {24, 0, 24, 22}},
        {bar()->imgCutButton, "imgCutButton", "Cut", {56, 0, 25, 22}},
        {bar()->imgCopyButton, "imgCopyButton", "Copy", {80, 0, 25, 22}},
        {bar()->imgPasteButton, "imgPasteButton", "Paste", {104, 0, 25, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.button->toolTip(), QString::fromLatin1(c.tip));
        EXPECT_EQ(c.button->geometry(), c.geometry);
        EXPECT_EQ(c.button->parentWidget(), bar());
        EXPECT_TRUE(c.button->isVisible());
        EXPECT_EQ(c.button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(showsReleased(c.button));
        // Both pictures are children of the strip, not of the button, hidden there and sized as
        // the button.
        for (QLabel* holder : {c.button->releasedPicture(), c.button->pressedPicture()}) {
            EXPECT_EQ(holder->parentWidget(), bar());
            EXPECT_FALSE(holder->isVisibleTo(bar()));
            EXPECT_EQ(holder->pixmap().size(), c.geometry.size());
        }
        EXPECT_EQ(c.button->releasedPicture()->objectName(), QString::fromLatin1(c.name) + "Up");
        EXPECT_EQ(c.button->pressedPicture()->objectName(), QString::fromLatin1(c.name) + "Dn");
    }
    // Two pictures for each of the five buttons make the ten labels.
    EXPECT_EQ(bar()->findChildren<QLabel*>().size(), 10);
}

TEST_F(ToolbarTest, PicturesAreRaisedOrSunkenIn16Colours) {
    // Every colour in either picture must come from this 16-colour palette.
    const QList<QRgb> palette = Toolbar::palette16();
    ASSERT_EQ(palette.size(), 16);
    for (auto symbol : {Toolbar::Symbol::NewFile, Toolbar::Symbol::OpenFile, Toolbar::Symbol::Cut,
                        Toolbar::Symbol::Copy, Toolbar::Symbol::Paste}) {
        SCOPED_TRACE(static_cast<int>(symbol));
        // The file symbols use 24 by 22 and the edit symbols 25 by 22, matching the button
        // geometries above.
        const QSize size = symbol == Toolbar::Symbol::NewFile || symbol == Toolbar::Symbol::OpenFile
                               ? QSize(24, 22) : QSize(25, 22);
        const QImage up = Toolbar::drawPicture(symbol, size, false);
        const QImage down = Toolbar::drawPicture(symbol, size, true);
        const int w = size.width(), h = size.height();
        for (const QImage& image : {up, down}) {
            EXPECT_EQ(image.size(), size);
            EXPECT_EQ(image.colorCount(), 16);
            for (QRgb c : image.colorTable()) EXPECT_TRUE(palette.contains(c));
            // Three pixels in from the bottom right lies the grey face in both the raised and the
            // sunken picture.
            EXPECT_EQ(image.pixel(w - 3, h - 3), qRgb(192, 192, 192));  // the face
        }
        // Raised: white at the top-left corner, black at the bottom-right, grey on the inner right
        // edge; for 25 by 22 that grey is at (23, 11).
        EXPECT_EQ(up.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(up.pixel(w - 1, h - 1), qRgb(0, 0, 0));
        EXPECT_EQ(up.pixel(w - 2, h / 2), qRgb(128, 128, 128));
        // Sunken reverses the frame: black top-left, grey on the inner left edge, white
        // bottom-right.
        EXPECT_EQ(down.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(down.pixel(1, h / 2), qRgb(128, 128, 128));
        EXPECT_EQ(down.pixel(w - 1, h - 1), qRgb(255, 255, 255));
        // The symbol moved one pixel right and down.
        int symbolPixels = 0;
        // Over the interior, x from 2 to w - 4 and y from 2 to h - 4, so x + 1 and y + 1 stay
        // inside the image.
        for (int y = 2; y <= h - 4; ++y) {
            for (int x = 2; x <= w - 4; ++x) {
                EXPECT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << x << "," << y;
                if (up.pixel(x, y) != qRgb(192, 192, 192)) ++symbolPixels;
            }
        }
        // More than 20 non-face pixels shows that a symbol was drawn at all.
        EXPECT_GT(symbolPixels, 20);
    }
    // Cut and Copy must draw different symbols at the same size.
    EXPECT_NE(Toolbar::drawPicture(Toolbar::Symbol::Cut, {25, 22}, false),
              Toolbar::drawPicture(Toolbar::Symbol::Copy, {25, 22}, false));
}

TEST_F(ToolbarTest, TheFaceFollowsTheMouse) {
    ImageButton* copy = bar()->imgCopyButton;  // 25 x 22
    frmNotePad* d = doc(1);
    activate(d);
    d->Text1->setFocus();
    // Selecting the first seven characters means that a Copy which ran would change the clipboard.
    d->Text1->setSelection(0, 7);
    // A marker text that only a Copy could replace.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));

    using T = QEvent::Type;
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, N = Qt::NoButton;
    struct Step {
        const char* what;
        T type;
        QPoint at;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        bool pressed;
    };
    // A left drag shows pressed inside x 1 to 25 and y 0 to 22 and released outside. With the left
    // button held alone the face follows the mouse; with a second button held, moves and the right
    // button's drag leave it as it is. Releasing the middle button shows released; no release here
    // lands inside with left alone, so no command runs.
    const Step steps[] = {
        {"left press", T::MouseButtonPress, {5, 5}, L, L, true},
        {"X = width is inside", T::MouseMove, {25, 5}, N, L, true},
        {"X > width is outside", T::MouseMove, {26, 5}, N, L, false},
        {"back inside", T::MouseMove, {12, 5}, N, L, true},
        {"X = 0 is outside", T::MouseMove, {0, 5}, N, L, false},
        {"X = 1 is inside", T::MouseMove, {1, 5}, N, L, true},
        {"Y = 0 is inside", T::MouseMove, {1, 0}, N, L, true},
        {"Y < 0 is outside", T::MouseMove, {1, -1}, N, L, false},
        {"Y = height is inside", T::MouseMove, {1, 22}, N, L, true},
        {"Y > height is outside", T::MouseMove, {1, 23}, N, L, false},
        {"left and right held: nothing", T::MouseMove, {5, 5}, N, L | R, false},
        {"release outside", T::MouseButtonRelease, {1, 23}, L, N, false},
        {"no button: nothing", T::MouseMove, {5, 5}, N, N, false},
        {"right press", T::MouseButtonPress, {5, 5}, R, R, true},
        {"right held outside: nothing", T::MouseMove, {40, 5}, N, R, true},
        {"right release", T::MouseButtonRelease, {5, 5}, R, N, false},
        {"left press again", T::MouseButtonPress, {5, 5}, L, L, true},
        {"middle joins: nothing", T::MouseMove, {40, 5}, N, L | Qt::MiddleButton, true},
        {"release of the other button shows released", T::MouseButtonRelease, {40, 5}, Qt::MiddleButton, L, false},
        {"dragged off", T::MouseMove, {40, 5}, N, L, false},
        {"left released off the button", T::MouseButtonRelease, {40, 5}, L, N, false},
    };
    // Each step checks that the face is exactly one of the two pictures.
    for (const Step& s : steps) {
        send(copy, s.type, s.at, s.button, s.held);
        EXPECT_EQ(showsPressed(copy), s.pressed) << s.what;
        EXPECT_EQ(showsReleased(copy), !s.pressed) << s.what;
    }
    // The marker is still there, so none of the steps above ran Copy.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));  // no click ran

    // A click at (24, 21), inside the bounds traced above, runs Copy and restores the released
    // face.
    QTest::mouseClick(copy, Qt::LeftButton, {}, QPoint(24, 21));
    EXPECT_TRUE(showsReleased(copy));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eThaare"));
    // Focus stays in the input pane, since the buttons have NoFocus.
    EXPECT_EQ(QApplication::focusWidget(), d->Text1);  // the button took no focus
}

TEST_F(ToolbarTest, EachButtonRunsItsCommand) {
    frmNotePad* d = doc(1);
    activate(d);
    d->Text1->setFocus();
    // A nullopt answer cancels the open dialog; only the dialog's record is checked.
    ui.answerFile(std::nullopt);
    QTest::mouseClick(bar()->imgFileOpenButton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_FALSE(ui.dialogs[0].save);

    // Cut of the first 8 characters of the placeholder leaves "lekhantu", Copy takes "lekh", and a
    // paste at 8 (the end) gives "lekhantulekh".
    d->Text1->setSelection(0, 8);
    QTest::mouseClick(bar()->imgCutButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eThaare "));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("lekhantu"));
    d->Text1->setSelection(0, 4);
    QTest::mouseClick(bar()->imgCopyButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("lekh"));
    d->Text1->setSelection(8, 0);
    QTest::mouseClick(bar()->imgPasteButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("lekhantulekh"));

    // New makes slot 2 and activates it.
    QTest::mouseClick(bar()->imgFileNewButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(mdi->state().registry.upperBound(), 2);
    EXPECT_EQ(mdi->activeDocument()->caption(), QStringLiteral("Untitled:2"));
    // A right click runs nothing.
    QTest::mouseClick(bar()->imgFileNewButton, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(mdi->state().registry.upperBound(), 2);
}

// Uses its own exposed frame with WatchingUi so that real paints happen and the dialog can be
// watched.
TEST_F(ToolbarTest, OpenFileIsRepaintedReleasedBeforeItsDialog) {
    WatchingUi watching;
    frmMDI frame(watching);
    frame.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ImageButton* open = frame.picToolbar()->imgFileOpenButton;
    PaintWatch watch(open);
    // After the press, pending events run so the pressed face is actually painted.
    QTest::mousePress(open, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    ASSERT_TRUE(watch.lastPaintedPressed);  // the pressed face was on screen

    // At dialog time the released face must be both set and already painted.
    bool dialogSeen = false;
    watching.whileOpenDialogIsUp = [&] {
        dialogSeen = true;
        EXPECT_TRUE(showsReleased(open));
        EXPECT_FALSE(watch.lastPaintedPressed);  // painted released before the dialog
    };
    watching.answerFile(std::nullopt);
    // The release runs Open; its dialog calls the hook and is cancelled by the nullopt answer.
    QTest::mouseRelease(open, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(showsReleased(open));
}

TEST_F(ToolbarTest, TheEditButtonsFollowTheDocuments) {
    // small is an empty file; large holds 65001 bytes, and the step table shows that opening it
    // ends with no document shown.
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.txt"));
    const QString large = dir.filePath(QStringLiteral("large.txt"));
    ASSERT_TRUE(QFile(small).open(QIODevice::WriteOnly));
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(65001, 'k'));
    }
    auto openFile = [&](std::optional<QString> path) {
        ui.answerFile(path);
        // Opening the large file puts up one message, answered Ok here.
        if (path == large) ui.answerMessage(UiServices::Button::Ok);
        mdi->PromptAndOpenFile();
    };
    using State = std::pair<bool, bool>;  // shown, EditButtonsHidden
    struct Step {
        const char* event;
        std::function<void()> run;
        State after;
    };
    // Closing the last document hides the edit buttons and sets the flag; New shows them but
    // leaves the flag set; an opened file clears it. A cancelled or refused open leaves both, and
    // recent-file entry 1 opens a file again.
    const Step steps[] = {
        {"start", [] {}, {true, false}},
        {"one of two closes", [&] { mdi->NewDocument(); doc(1)->requestClose(); }, {true, false}},
        {"the last closes", [&] { closeAll(); }, {false, true}},
        {"New", [&] { mdi->NewDocument(); }, {true, true}},
        {"Open with the flag set", [&] { closeAll(); openFile(small); }, {true, false}},
        {"Open with the flag clear", [&] { openFile(small); }, {true, false}},
        {"Open cancelled", [&] { closeAll(); openFile(std::nullopt); }, {false, true}},
        {"Open of a file too large", [&] { openFile(large); }, {false, true}},
        {"Open from the list", [&] { mdi->mnuRecentFile[1]->trigger(); }, {true, false}},
    };
    // The New and Open buttons stay visible in every step.
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(editState(), s.after) << s.event;
        EXPECT_TRUE(bar()->imgFileNewButton->isVisible()) << s.event;
        EXPECT_TRUE(bar()->imgFileOpenButton->isVisible()) << s.event;
    }
    // Every scripted answer must have been used by the steps.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(ToolbarTest, TheStripHidesAllFiveAndBringsBackTheEditButtonsAsTheyWere) {
    // Hiding the strip after all documents closed hides all five buttons.
    closeAll();
    setToolbarShown(false);
    for (ImageButton* b : {bar()->imgFileNewButton, bar()->imgFileOpenButton, bar()->imgCutButton,
                           bar()->imgCopyButton, bar()->imgPasteButton}) {
        EXPECT_FALSE(b->isVisible());
    }
    // A document made and closed while the strip is hidden leaves the edit buttons hidden once the
    // strip comes back.
    mdi->NewDocument();
    closeAll();
    setToolbarShown(true);
    EXPECT_EQ(editState(), std::make_pair(false, true));
    EXPECT_FALSE(bar()->imgPasteButton->isVisible());
    EXPECT_TRUE(bar()->imgFileNewButton->isVisible());

    // A document made while the strip is hidden brings the edit buttons back with the strip.
    setToolbarShown(false);
    mdi->NewDocument();
    setToolbarShown(true);
    for (ImageButton* b : bar()->editButtons()) EXPECT_TRUE(b->isVisible());
}
