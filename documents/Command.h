// A command of the editor: one row of the table that the main window's menus, every document
// window's menus and the toolbar are built from. Each folder adds the rows of its own commands.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

class QAction;
class QWidget;
class UiServices;
class frmNotePad;

// Where a command was chosen.
struct CommandChoice {
    // The document window whose menu was used; nullptr for the main window's own menus and the
    // toolbar.
    frmNotePad* window = nullptr;
    // The item chosen; it tells the entries of a list (the recent files) apart. nullptr for a
    // toolbar button.
    const QAction* item = nullptr;
};

struct Command {
    // The item's name, as the program names its items ("mnuFileSave").
    QString id{};
    // The caption with "&" before its access letter. Empty for a list of items (the recent
    // files), whose captions come and go with the list.
    QString caption{};
    QList<QKeySequence> shortcuts{};
    // The picture of its toolbar button (a freedesktop icon name); empty for a command without one.
    QString icon{};
    // Optional: whether the item can be chosen, asked each time its menu opens and again when it
    // is chosen.
    std::function<bool(const CommandChoice&)> enabledWhen{};
    // Optional: makes the item an on/off item whose mark is brought into line each time its menu
    // opens; choosing it turns the mark over before `run` runs.
    std::function<bool(const CommandChoice&)> checkedWhen{};
    std::function<void(const CommandChoice&)> run{};

    bool enabledFor(const CommandChoice& choice) const { return !enabledWhen || enabledWhen(choice); }
    // Runs the command unless it cannot be chosen there.
    void runFor(const CommandChoice& choice) const {
        if (run && enabledFor(choice)) run(choice);
    }
};

// The rows, each id once. A row keeps its place in memory while rows are added, so the items
// made from it may refer to it.
class CommandTable {
public:
    // False, and nothing added, when the id is taken already.
    bool add(Command row);
    // nullptr for an id without a row.
    const Command* find(const QString& id) const;
    const std::deque<Command>& rows() const { return rows_; }

private:
    std::deque<Command> rows_;
};

// What the commands of the lower folders reach in the main window.
class CommandContext {
public:
    virtual ~CommandContext() = default;
    // The document window the main window shows as active, or nullptr.
    virtual frmNotePad* activeDocument() const = 0;
    virtual UiServices& ui() = 0;
    // The main window, which owns the dialogs and the message boxes.
    virtual QWidget* dialogOwner() = 0;
};
