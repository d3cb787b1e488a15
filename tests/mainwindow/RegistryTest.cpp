/*
 * Tests how DocumentRegistry hands out and takes back document slots. The checks cover a new
 * document taking the next slot with its caption and placeholder, closed slots being reused lowest
 * first with a fresh window, HasOpenDocuments tracking the open slots, and forEachOpen visiting
 * only open slots. Every test reaches the registry through the frame's shared state. Each close
 * goes through closeSlot, which destroys the window before the checks that follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "MdiBackground.h"
#include "clsOriya.h"
#include "LiveOutput.h"

class RegistryTest : public AppFixture {
protected:
    // The registry sits in the frame's state, so these checks see the same slots the frame uses.
    DocumentRegistry& registry() { return mdi->state().registry; }
    // ASSERT_NE here returns only from this helper, so a missing window fails the test without
    // dereferencing null.
    void closeSlot(int slot) {
        ASSERT_NE(doc(slot), nullptr);
        doc(slot)->requestClose();
        // Flushing deferred deletions destroys the closed window now, so QPointer checks and
        // sub-window counts see it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(RegistryTest, NewGivesTheNextSlotWithItsCaption) {
    mdi->NewDocument();
    EXPECT_EQ(registry().upperBound(), 2);
    // Slots are counted from 1, so an upper bound of 2 goes with a window list of three entries.
    EXPECT_EQ(registry().DocumentWindows.size(), 3u);
    frmNotePad* second = doc(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Tag(), QStringLiteral("2"));
    EXPECT_EQ(second->caption(), QStringLiteral("Untitled:2"));
    EXPECT_EQ(second->Text1->text(), QStringLiteral("eThaare lekhantu"));
    // Both documents start from the same placeholder, so their converted output is the same.
    EXPECT_EQ(second->txtOutput->text(), doc(1)->txtOutput->text());
    EXPECT_FALSE(registry().DocumentStates[2].IsModified);
    EXPECT_EQ(mdi->activeDocument(), second);
}

TEST_F(RegistryTest, ClosedSlotIsReusedWithAFreshWindow) {
    mdi->NewDocument();
    mdi->NewDocument();
    QPointer<frmNotePad> old = doc(2);
    // The font size is changed on the old window so the check on the reused slot can show that
    // nothing carried over.
    old->Text1->setFontSize(30);
    closeSlot(2);
    EXPECT_TRUE(registry().DocumentStates[2].IsClosed);
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(ui.messages.empty());  // an unmodified document closes without a question

    mdi->NewDocument();
    // Reusing slot 2 does not raise the bound, which stays at 3 from the second NewDocument.
    EXPECT_EQ(registry().upperBound(), 3);
    frmNotePad* fresh = doc(2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->caption(), QStringLiteral("Untitled:2"));
    // The reused slot's window has the default input size, not the 30 set on the window it
    // replaced.
    EXPECT_DOUBLE_EQ(fresh->Text1->fontSize(), 8.25);
    // Its converter is loaded: typed text shows converted.
    fresh->Text1->setText(QStringLiteral("ek o.Diaa bhaaShaa"));
    // Pending events are run before the output is read, so the conversion of the new text has
    // taken place.
    QApplication::processEvents();
    EXPECT_EQ(fresh->txtOutput->text(), convertedOutput(QStringLiteral("ek o.Diaa bhaaShaa")));
    // Guards against both sides of the equality above being empty.
    EXPECT_NE(fresh->txtOutput->text().trimmed(), QString());
}

TEST_F(RegistryTest, AllocationTakesTheLowestClosedSlotsFirst) {
    mdi->NewDocument();
    mdi->NewDocument();
    closeSlot(2);
    closeSlot(3);
    // With slots 2 and 3 closed, allocation gives 2, then 3, and only then grows the bound to 4.
    EXPECT_EQ(registry().AllocateDocumentSlot(), 2);
    EXPECT_EQ(registry().AllocateDocumentSlot(), 3);
    EXPECT_EQ(registry().AllocateDocumentSlot(), 4);
    EXPECT_EQ(registry().upperBound(), 4);
    // A slot made by growing the bound starts open and unmodified.
    EXPECT_FALSE(registry().DocumentStates[4].IsClosed);
    EXPECT_FALSE(registry().DocumentStates[4].IsModified);
}

TEST_F(RegistryTest, HasOpenDocumentsWhileAnySlotIsOpen) {
    mdi->NewDocument();
    mdi->NewDocument();
    closeSlot(1);
    closeSlot(3);
    EXPECT_TRUE(registry().HasOpenDocuments());
    closeSlot(2);
    EXPECT_FALSE(registry().HasOpenDocuments());
    // Once the last slot closes, the frame records that the edit buttons are hidden.
    EXPECT_TRUE(mdi->state().EditButtonsHidden);
}

TEST_F(RegistryTest, VisitingOpenDocumentsNeverRecreatesClosedOnes) {
    mdi->NewDocument();
    mdi->NewDocument();
    closeSlot(2);
    std::vector<int> visited;
    // The callback gets each open slot with its window, so closed slot 2 should never reach it.
    registry().forEachOpen([&](int slot, frmNotePad* window) {
        visited.push_back(slot);
        EXPECT_EQ(window, doc(slot));
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 3}));
    // The closed slot gives nullptr rather than a new window, and the area still holds just the
    // two open sub-windows.
    EXPECT_EQ(registry().existingWindow(2), nullptr);
    EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 2);
}
