// The Options commands: the toolbar, the on/off choices of OptionToggles.h, the Odia font, the
// user's words and the text sizes.
#include "Command.h"
#include "MainWindowCommandRows.h"
#include "OptionToggles.h"
#include "frmMDI.h"

// The toggle rows capture &toggle, a row of the static table behind optionToggles(), so the
// reference stays valid for the whole run.
void addOptionCommands(CommandTable& table, frmMDI& frame) {
    // Each window's item follows the strip when its menu opens, so that choosing it always
    // turns the strip over.
    table.add({.id = QStringLiteral("mnuOptionsToolbar"), .caption = QStringLiteral("&Toolbar"),
               .checkedWhen = [&frame](const CommandChoice&) { return frame.picToolbar()->isVisible(); },
               .run = [&frame](const CommandChoice& c) {
                   // Without the item that was chosen, nothing happens.
                   if (c.item) frame.ToggleToolbar(c.item);
               }});
    // One row per option toggle, in table order. The check state reads the frame's AppState
    // through the row's member pointer.
    for (const OptionToggle& toggle : optionToggles()) {
        table.add({.id = QString::fromLatin1(toggle.id), .caption = QString::fromLatin1(toggle.caption),
                   .checkedWhen = [&frame, &toggle](const CommandChoice&) { return frame.state().*toggle.value; },
                   .run = [&frame, &toggle](const CommandChoice&) {
                       // FlipOptionToggle may refuse and keep the old value; the status bar is
                       // refreshed either way.
                       frame.FlipOptionToggle(toggle);
                       // The status bar names the view.
                       frame.updateStatusBar();
                   }});
    }
    table.add({.id = QStringLiteral("mnuOptionsOdiaFont"), .caption = QStringLiteral("Odia F&ont..."),
               .run = [&frame](const CommandChoice& c) {
                   // From a document window the dialog is parented to that window; from the
                   // frame's own menu, to the frame.
                   frame.ChooseOdiaFont(c.window ? static_cast<QWidget*>(c.window) : &frame);
               }});
    table.add({.id = QStringLiteral("mnuOptionsMyWords"), .caption = QStringLiteral("M&y Words..."),
               .run = [&frame](const CommandChoice& c) {
                   // When the parent is the frame, EditUserWords falls back to the active
                   // document, and does nothing if none is open.
                   frame.EditUserWords(c.window ? static_cast<QWidget*>(c.window) : &frame);
               }});
    // Ctrl+= too: on most keyboards "+" needs Shift.
    table.add({.id = QStringLiteral("mnuOptionsLarger"), .caption = QStringLiteral("&Larger Text"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               .run = [](const CommandChoice& c) {
                   // Without a document window, the zoom commands do nothing.
                   if (c.window) c.window->zoomPanes(1);
               }});
    table.add({.id = QStringLiteral("mnuOptionsSmaller"), .caption = QStringLiteral("S&maller Text"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
               .run = [](const CommandChoice& c) {
                   if (c.window) c.window->zoomPanes(-1);
               }});
    table.add({.id = QStringLiteral("mnuOptionsNormalSize"), .caption = QStringLiteral("&Normal Text Size"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_0)},
               .run = [](const CommandChoice& c) {
                   if (!c.window) return;
                   // After the reset, the signal carries both scroll bars' values, just as a zoom
                   // would, so listeners learn the normal sizes the same way.
                   c.window->normalPaneSizes();
                   emit c.window->paneSizesZoomed(c.window->VScroll1->value(), c.window->VScroll2->value());
               }});
}
