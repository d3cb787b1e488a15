// Options > Odia Font: one choice for the Unicode view of every document window, kept across
// runs; and the text sizes last zoomed to.
#include <QFontDatabase>

#include "Settings.h"
#include "UiServices.h"
#include "frmMDI.h"

namespace {

// A stored size within the size bars' range, or 0 for none.
int storedSize(const settings::Key<int>& key) {
    const int size = settings::read(key);
    return size >= 8 && size <= 72 ? size : 0;
}

QStringList odiaFontFamilies() { return QFontDatabase::families(QFontDatabase::Oriya); }

}  // namespace

QString frmMDI::storedOdiaFont() {
    const QString stored = settings::read(settings::OdiaFont);
    // A font removed since it was chosen gives way to the default.
    if (stored.isEmpty() || !odiaFontFamilies().contains(stored)) return Document::kDefaultOdiaFont;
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
    settings::write(settings::OdiaFont, state_.OdiaFont);
    state_.registry.forEachOpen([this](int, frmNotePad* window) { window->document().setOdiaFont(state_.OdiaFont); });
}

void frmMDI::loadStoredPaneSizes() {
    state_.InputFontSize = storedSize(settings::InputTextSize);
    state_.OutputFontSize = storedSize(settings::OdiaTextSize);
}

void frmMDI::RememberPaneSizes(int inputSize, int outputSize) {
    state_.InputFontSize = inputSize;
    state_.OutputFontSize = outputSize;
    settings::write(settings::InputTextSize, inputSize);
    settings::write(settings::OdiaTextSize, outputSize);
}
