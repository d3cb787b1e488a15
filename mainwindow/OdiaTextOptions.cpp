// Options > Odia Font and Odia Digits: one choice for the Unicode view of every document window,
// kept across runs; and the text sizes last zoomed to.
#include <QFontDatabase>
#include <QSettings>

#include "UiServices.h"
#include "frmMDI.h"

namespace {

const QString kFontKey = QStringLiteral("Options/OdiaFont");
const QString kDigitsKey = QStringLiteral("Options/OdiaDigits");
const QString kInputSizeKey = QStringLiteral("Options/InputTextSize");
const QString kOutputSizeKey = QStringLiteral("Options/OdiaTextSize");

// A stored size within the size bars' range, or 0 for none.
int storedSize(const QString& key) {
    const int size = QSettings().value(key, 0).toInt();
    return size >= 8 && size <= 72 ? size : 0;
}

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

void frmMDI::loadStoredPaneSizes() {
    state_.InputFontSize = storedSize(kInputSizeKey);
    state_.OutputFontSize = storedSize(kOutputSizeKey);
}

void frmMDI::RememberPaneSizes(int inputSize, int outputSize) {
    state_.InputFontSize = inputSize;
    state_.OutputFontSize = outputSize;
    QSettings settings;
    settings.setValue(kInputSizeKey, inputSize);
    settings.setValue(kOutputSizeKey, outputSize);
}
