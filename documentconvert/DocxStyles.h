// The fonts of a .docx's styles (word/styles.xml): what a run's font is when the run does not
// name one, through its character style, its paragraph's style and the document's defaults; and
// likewise the bold, italic and size a run gets from them.
#pragma once

#include <QString>
#include <map>
#include <optional>

#include "XmlTokens.h"

class DocxStyles {
public:
    // The fonts a run or style names: its Latin font (w:ascii) and high-ANSI font (w:hAnsi). A
    // theme font counts as named, with no name (never the legacy font).
    struct Fonts {
        std::optional<QString> ascii, hAnsi;
    };

    DocxStyles() = default;
    // The styles of word/styles.xml; nothing, with the reason, when the part cannot be read.
    static std::optional<DocxStyles> read(const QByteArray& stylesPart, QString* error);

    // A run's fonts: those it names, then its character style's, its paragraph style's (or the
    // default paragraph style's), then the defaults.
    Fonts resolve(const Fonts& direct, const QString& runStyle, const QString& paragraphStyle) const;

    // The bold, italic and size properties (w:b, w:bCs, w:i, w:iCs, w:sz, w:szCs) a run gets from
    // its styles and the defaults, each by its local name with its w:val (empty when it has none).
    using Look = std::map<QString, QString>;
    Look look(const QString& runStyle, const QString& paragraphStyle) const;
    // Whether an element's local name is one of those properties.
    static bool isLookProperty(QStringView local);

    // The fonts an w:rFonts element names.
    static void readFonts(const QXmlStreamAttributes& attributes, const QString& w, Fonts& fonts);

private:
    struct Style {
        QString basedOn;
        Fonts fonts;
        Look look;
    };
    void fill(Fonts& fonts, const QString& styleId) const;
    void fill(Look& look, const QString& styleId) const;

    std::map<QString, Style> styles_;
    Fonts defaults_;
    Look defaultLook_;
    QString defaultParagraphStyle_;
};

inline const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
