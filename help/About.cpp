/*
 * Builds the About box's text from the build's version, the chosen Odia font and which font
 * families are installed, then shows it in a dialog. The text functions take no widgets, so the
 * constructor only places their results in labels. aboutFonts asks the font database about
 * installed families each time it is called.
 */
#include "About.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Settings.h"
#include "UiServices.h"

// TAMBERLO_VERSION must be defined by the build when this file is compiled.
QString programVersion() { return QStringLiteral(TAMBERLO_VERSION); }

QString legacyOutputFontName() { return QStringLiteral("OR-TTSarala"); }

QString unicodeOutputFontName() {
    const QString chosen = settings::read(settings::OdiaFont);
    // An empty setting means no font was chosen under Options, so the Unicode view uses Lohit
    // Odia.
    return chosen.isEmpty() ? QStringLiteral("Lohit Odia") : chosen;
}

// An exact, case-sensitive match against the family names Qt's font database lists.
bool fontInstalled(const QString& family) { return QFontDatabase::families().contains(family); }

QString aboutHeading() { return QStringLiteral("%1 %2").arg(kAppTitle, programVersion()); }

QString aboutDescription() {
    return QStringLiteral(
        "An editor for writing Odia. Type Odia phonetically in Roman letters in the left pane of a "
        "document window; the right pane shows the text in Odia script as you type, in Unicode Odia or "
        "in the codes of the legacy OR-TTSarala font. Documents are plain text files holding the Roman "
        "letters. Help > Keyboard Map (F1) lists the keys.");
}

QString aboutFonts(const FontFacts& facts) {
    auto installed = [](const QString& family) {
        return fontInstalled(family) ? QStringLiteral("installed") : QStringLiteral("not installed");
    };
    QStringList lines;
    // QString::number drops trailing zeros, so a size of 12 shows as "12" and 10.5 as "10.5".
    lines << (facts.inputFont.isEmpty()
                  ? QStringLiteral("Input pane: no document is open")
                  : QStringLiteral("Input pane: %1, %2 pt").arg(facts.inputFont, QString::number(facts.inputPointSize)));
    lines << QStringLiteral("Odia, Unicode view: %1 (%2)").arg(facts.unicodeFont, installed(facts.unicodeFont));
    lines << QStringLiteral("Odia, legacy view: %1 (%2)").arg(facts.legacyFont, installed(facts.legacyFont));
    lines << QStringLiteral("Current view: %1").arg(facts.unicodeView ? QStringLiteral("Unicode")
                                                                      : QStringLiteral("Legacy"));
    return lines.join(QLatin1Char('\n'));
}

frmAbout::frmAbout(const FontFacts& facts, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About %1").arg(kAppTitle));
    setObjectName(QStringLiteral("frmAbout"));
    lblHeading = new QLabel(aboutHeading(), this);
    QFont big = lblHeading->font();
    // Half as large again as the label's default: a 9 pt default becomes a 13.5 pt bold heading.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblHeading->setFont(big);
    lblDescription = new QLabel(aboutDescription(), this);
    lblDescription->setWordWrap(true);
    lblFonts = new QLabel(aboutFonts(facts), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    for (QLabel* label : {lblHeading, lblDescription, lblFonts}) {
        label->setTextFormat(Qt::PlainText);  // font names are shown as they are
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(lblDescription);
    layout->addSpacing(8);
    layout->addWidget(lblFonts);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    setMinimumWidth(460);
    // OK accepts the dialog, and Enter does too because it is the default button.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}
