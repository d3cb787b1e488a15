// Options > Odia Font and Odia Digits: one choice for the Unicode view of every document window,
// kept across runs.
#include <QFontDatabase>
#include <QSettings>

#include "UiServices.h"
#include "frmMDI.h"

namespace {

const QString kFontKey = QStringLiteral("Options/OdiaFont");
const QString kDigitsKey = QStringLiteral("Options/OdiaDigits");

QStringList odiaFontFamilies() { return QFontDatabase::families(QFontDatabase::Oriya); }

}  // namespace

QString frmMDI::storedOdiaFont() {
    const QString stored = QSettings().value(kFontKey).toString();
    // A font removed since it was chosen gives way to the default.
    if (stored.isEmpty() || !odiaFontFamilies().contains(stored)) return frmNotePad::kDefaultOdiaFont;
    return stored;
}

void frmMDI::ChooseOdiaFont(QWidget* parent) {
    const QStringList families = odiaFontFamilies();
    if (families.isEmpty()) {
        ui_.messageBox(parent, QStringLiteral("No installed font can show Odia."), kAppTitle, UiServices::Buttons::Ok,
                       UiServices::Icon::None);
        return;
    }
    const std::optional<QString> chosen = ui_.chooseOdiaFont(parent, families, state_.OdiaFont);
    if (!chosen || !families.contains(*chosen)) return;
    state_.OdiaFont = *chosen;
    QSettings().setValue(kFontKey, state_.OdiaFont);
    state_.registry.forEachOpen([this](int, frmNotePad* window) { window->setOdiaFont(state_.OdiaFont); });
}

bool frmMDI::storedOdiaDigits() { return QSettings().value(kDigitsKey, false).toBool(); }

void frmMDI::ToggleOdiaDigits() {
    state_.OdiaDigits = !state_.OdiaDigits;
    QSettings().setValue(kDigitsKey, state_.OdiaDigits);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        window->setOdiaDigits(state_.OdiaDigits);
        window->mnuOptionsOdiaDigits->setChecked(state_.OdiaDigits);
    });
}
