/*
 * Registers the Edit commands in the command table, each with its id, caption, shortcuts and run
 * function. Small adapters turn the command procedures into run functions: one uses the window
 * whose menu was chosen, one uses the frame's active document read at run time, and one wraps a
 * single key combination as a shortcut list.
 */
#include "EditCommandRows.h"

#include <QApplication>

#include "Command.h"
#include "EditCommands.h"

void addEditCommands(CommandTable& table, CommandContext& context) {
    // Cut, Copy, Paste and Select All act on the frame's active document, Delete on the control
    // with the keyboard focus; Undo, Redo and Time/Date on the input pane of the window whose
    // menu was used.
    const auto ownWindow = [](void (*command)(frmNotePad&)) {
        // Does nothing when the choice carries no window.
        return [command](const CommandChoice& c) {
            if (c.window) command(*c.window);
        };
    };
    // Holds context by reference, so context must outlive the table; the active document is looked
    // up when the command runs and may be null, which the procedures treat as no pane.
    const auto activeDocument = [&context](void (*command)(frmNotePad*)) {
        return [&context, command](const CommandChoice&) { command(context.activeDocument()); };
    };
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };

    table.add({.id = QStringLiteral("mnuEditUndo"), .caption = QStringLiteral("&Undo"),
               .shortcuts = key(Qt::CTRL | Qt::Key_Z), .run = ownWindow(UndoInput)});
    // Either shortcut runs Redo; the edit-shortcut filter checks every shortcut of an item.
    table.add({.id = QStringLiteral("mnuEditRedo"), .caption = QStringLiteral("&Redo"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
               .run = ownWindow(RedoInput)});
    table.add({.id = QStringLiteral("mnuEditCut"), .caption = QStringLiteral("Cu&t"),
               .shortcuts = key(Qt::CTRL | Qt::Key_X), .icon = QStringLiteral("edit-cut"),
               .run = activeDocument(CutSelection)});
    table.add({.id = QStringLiteral("mnuEditCopy"), .caption = QStringLiteral("&Copy"),
               .shortcuts = key(Qt::CTRL | Qt::Key_C), .icon = QStringLiteral("edit-copy"),
               .run = activeDocument(CopySelection)});
    table.add({.id = QStringLiteral("mnuEditPaste"), .caption = QStringLiteral("&Paste"),
               .shortcuts = key(Qt::CTRL | Qt::Key_V), .icon = QStringLiteral("edit-paste"),
               .run = activeDocument(PasteClipboard)});
    // Reads the focus widget when the command runs; a widget that is not a text pane is ignored.
    table.add({.id = QStringLiteral("mnuEditDelete"), .caption = QStringLiteral("De&lete"),
               .shortcuts = key(Qt::Key_Delete),
               .run = [](const CommandChoice&) { DeleteSelection(QApplication::focusWidget()); }});
    table.add({.id = QStringLiteral("mnuEditSelectAll"), .caption = QStringLiteral("Select &All"),
               .shortcuts = key(Qt::CTRL | Qt::Key_A), .run = activeDocument(SelectAll)});
    // Has no shortcut, so the panes never yield a key to it.
    table.add({.id = QStringLiteral("mnuEditTime"), .caption = QStringLiteral("Time/&Date"),
               .run = ownWindow(InsertTimeDate)});
}
