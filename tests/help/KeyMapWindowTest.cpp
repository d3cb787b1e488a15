// Help > Keyboard Map in the real window: opened by menu and F1, filtered, and a double-click
// on an entry types its keys at the caret of the active document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include "About.h"
#include "AppFixture.h"
#include "ConvertedText.h"
#include "KeyMapModel.h"
#include "frmKeyMap.h"

namespace {

// The keys of every entry the view shows now, group by group.
QStringList shownKeys(const frmKeyMap& map) {
    QStringList keys;
    const QAbstractItemModel* m = map.lstKeys->model();
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex group = m->index(g, 0);
        for (int r = 0; r < m->rowCount(group); ++r) {
            keys << m->index(r, KeyMapModel::KeysColumn, group).data(KeyMapModel::KeysRole).toString();
        }
    }
    return keys;
}

// The view's index of the first entry with these keys.
QModelIndex entryIndex(const frmKeyMap& map, const QString& keys, int column = KeyMapModel::KeysColumn) {
    const QAbstractItemModel* m = map.lstKeys->model();
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex group = m->index(g, 0);
        for (int r = 0; r < m->rowCount(group); ++r) {
            const QModelIndex i = m->index(r, KeyMapModel::KeysColumn, group);
            if (i.data(KeyMapModel::KeysRole).toString() == keys) return m->index(r, column, group);
        }
    }
    return {};
}

}  // namespace

using KeyMapWindowTest = FirstDocumentFixture;

TEST_F(KeyMapWindowTest, F1AndTheHelpMenusOpenIt) {
    EXPECT_EQ(d->mnuHelp->title(), QStringLiteral("&Help"));
    EXPECT_EQ(d->mnuHelpKeyboardMap->text(), QStringLiteral("&Keyboard Map"));
    EXPECT_EQ(d->mnuHelpKeyboardMap->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(d->mnuHelpAbout->text(), QStringLiteral("&About Tamberlo"));
    EXPECT_EQ(mdi->keyMap(), nullptr);

    key(d->Text1, Qt::Key_F1);
    ASSERT_NE(mdi->keyMap(), nullptr);
    EXPECT_TRUE(mdi->keyMap()->isVisible());
    EXPECT_EQ(mdi->keyMap()->windowTitle(), QStringLiteral("Keyboard Map"));

    // Closed, and opened again from the frame's own menu once no document is open.
    mdi->keyMap()->close();
    d->requestClose();
    QApplication::processEvents();
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    EXPECT_EQ(mdi->mnuHelpKeyboardMap->shortcut(), QKeySequence(Qt::Key_F1));
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    key(mdi.get(), Qt::Key_F1);
    EXPECT_TRUE(mdi->keyMap()->isVisible());
}

TEST_F(KeyMapWindowTest, ShowsTheWholeMapInTheOdiaFont) {
    d->mnuHelpKeyboardMap->trigger();
    frmKeyMap* map = mdi->keyMap();
    ASSERT_NE(map, nullptr);
    const auto& entries = map->model().entries();
    EXPECT_EQ(shownKeys(*map).size(), static_cast<qsizetype>(entries.size()));
    EXPECT_EQ(map->lstKeys->model()->rowCount(), static_cast<int>(std::size(tamberlo::kKeyMapGroups)));
    const QModelIndex odia = entryIndex(*map, QStringLiteral("xa"), KeyMapModel::OdiaColumn);
    ASSERT_TRUE(odia.isValid());
    EXPECT_EQ(odia.data().toString(), QStringLiteral("କ୍ଷ"));
    const QFont font = odia.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), unicodeOutputFontName());
    EXPECT_GE(font.pointSizeF(), 18);
    EXPECT_EQ(entryIndex(*map, QStringLiteral("xa"), KeyMapModel::LegacyColumn).data().toString(),
              QStringLiteral("6C"));
}

TEST_F(KeyMapWindowTest, TheOdiaFontIsTheChosenOne) {
    QSettings().setValue(QStringLiteral("Options/OdiaFont"), QStringLiteral("Noto Sans Oriya"));
    d->mnuHelpKeyboardMap->trigger();
    const QModelIndex odia = entryIndex(*mdi->keyMap(), QStringLiteral("ka"), KeyMapModel::OdiaColumn);
    EXPECT_EQ(odia.data(Qt::FontRole).value<QFont>().family(), QStringLiteral("Noto Sans Oriya"));
}

TEST_F(KeyMapWindowTest, TheFilterMatchesRomanKeysOrOdia) {
    d->mnuHelpKeyboardMap->trigger();
    frmKeyMap* map = mdi->keyMap();
    ASSERT_NE(map, nullptr);
    const int all = static_cast<int>(shownKeys(*map).size());

    struct Case {
        QString filter;
        QStringList shown;     // among the entries shown
        QStringList notShown;  // not shown
    };
    const Case cases[] = {
        // Another spelling finds the entry ("kha" is Ka's); case matters.
        {QStringLiteral("kh"), {QStringLiteral("Ka"), QStringLiteral("kha"), QStringLiteral("sKa")},
         {QStringLiteral("ka"), QStringLiteral("ga")}},
        {QStringLiteral("K"), {QStringLiteral("Ka")}, {QStringLiteral("ka")}},
        {QStringLiteral("ଖ"), {QStringLiteral("Ka"), QStringLiteral("sKa")}, {QStringLiteral("ka")}},
        {QStringLiteral("ି"), {QStringLiteral("i")}, {QStringLiteral("u")}},  // the sign, in the example
        {QStringLiteral("Om"), {QStringLiteral("*"), QStringLiteral("Om")}, {QStringLiteral("M")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // Odia comes from an input method or a paste; the test tool types Latin letters only.
        if (c.filter.at(0).unicode() < 128) QTest::keyClicks(map->txtFilter, c.filter);
        else map->txtFilter->insert(c.filter);
        const QStringList shown = shownKeys(*map);
        EXPECT_LT(shown.size(), all);
        for (const QString& k : c.shown) EXPECT_TRUE(shown.contains(k)) << k.toStdString();
        for (const QString& k : c.notShown) EXPECT_FALSE(shown.contains(k)) << k.toStdString();
        // Every entry shown matches, with its group shown above it.
        for (const QString& k : shown) {
            const QModelIndex i = entryIndex(*map, k);
            EXPECT_TRUE(i.parent().isValid());
            EXPECT_TRUE(i.data(KeyMapModel::MatchRole).toString().contains(c.filter)) << k.toStdString();
        }
        map->txtFilter->clear();
        EXPECT_EQ(shownKeys(*map).size(), all);
    }
    QTest::keyClicks(map->txtFilter, QStringLiteral("qqq"));
    EXPECT_TRUE(shownKeys(*map).isEmpty());
    EXPECT_EQ(map->lstKeys->model()->rowCount(), 0);
}

TEST_F(KeyMapWindowTest, ADoubleClickTypesTheKeysAtTheCaret) {
    d->Text1->setText(QString());
    type(d->Text1, QStringLiteral("ae"));
    key(d->Text1, Qt::Key_Left);  // the caret between a and e
    key(d->Text1, Qt::Key_F1);
    frmKeyMap* map = mdi->keyMap();
    ASSERT_NE(map, nullptr);
    map->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map));
    QTest::keyClicks(map->txtFilter, QStringLiteral("ksh"));

    const QModelIndex entry = entryIndex(*map, QStringLiteral("xa"));
    ASSERT_TRUE(entry.isValid());
    map->lstKeys->scrollTo(entry);
    const QPoint at = map->lstKeys->visualRect(entry).center();
    QTest::mouseClick(map->lstKeys->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(map->lstKeys->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();

    EXPECT_EQ(d->Text1->text(), QStringLiteral("axae"));
    EXPECT_EQ(d->Text1->selStart(), 3);  // after the keys
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("axae")));
    EXPECT_TRUE(mdi->state().registry.DocumentStates[1].IsModified);
    // Back in the text: the next key goes on from there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == d->Text1; }));
    type(d->Text1, QStringLiteral("M"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("axaMe"));

    // A double-click on a group's title types nothing.
    const QModelIndex group = entry.parent();
    map->lstKeys->scrollTo(group);
    QTest::mouseDClick(map->lstKeys->viewport(), Qt::LeftButton, {}, map->lstKeys->visualRect(group).center());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("axaMe"));
}

TEST_F(KeyMapWindowTest, ADoubleClickWithNoDocumentOpenDoesNothing) {
    key(d->Text1, Qt::Key_F1);
    frmKeyMap* map = mdi->keyMap();
    ASSERT_NE(map, nullptr);
    d->requestClose();
    QApplication::processEvents();
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    emit map->keysChosen(QStringLiteral("ka"));  // no window to type into: nothing happens
    EXPECT_FALSE(mdi->state().registry.HasOpenDocuments());
}
