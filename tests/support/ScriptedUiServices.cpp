#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

UiServices::Button ScriptedUiServices::messageBox(QWidget*, const QString& text, const QString& title,
                                                  Buttons buttons, Icon icon) {
    messages.push_back({text, title, buttons, icon});
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        if (buttons == Buttons::Ok) return Button::Ok;
        return buttons == Buttons::YesNo ? Button::No : Button::Cancel;
    }
    const Button answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedUiServices::nextFile(bool save, const QString& preset) {
    dialogs.push_back({save, preset});
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog, preset: " << preset.toStdString();
        return std::nullopt;
    }
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.path;
}

std::optional<QString> ScriptedUiServices::openFileName(QWidget*, const QString& preset) {
    return nextFile(false, preset);
}

std::optional<QString> ScriptedUiServices::saveFileName(QWidget*, const QString& preset) {
    return nextFile(true, preset);
}

std::optional<QString> ScriptedUiServices::chooseOdiaFont(QWidget*, const QStringList& families,
                                                          const QString& current) {
    fontDialogs.push_back({families, current});
    if (fontAnswers_.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    const FileAnswer answer = fontAnswers_.front();
    fontAnswers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.path;
}

void ScriptedUiServices::setBusy(bool busy) {
    busyChanges.push_back(busy);
    busyDepth += busy ? 1 : -1;
}
