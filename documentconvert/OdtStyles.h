// The text styles of an .odt (styles.xml and content.xml): the font, weight, slant and size a
// piece of text is set in, through its spans' styles, its paragraph's style and their parents,
// and the default paragraph style.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "XmlTokens.h"

struct OdtTextProperties {
    // Latin (fo:) and complex-script (style:*-complex) properties; a font by its family name.
    std::optional<QString> font, weight, slant, size;
    std::optional<QString> fontComplex, weightComplex, slantComplex, sizeComplex;
};

class OdtStyles {
public:
    // The styles of styles.xml (null for a package without one) and content.xml; nothing, with
    // the part and the reason, when a part cannot be read.
    static std::optional<OdtStyles> read(const QByteArray* styles, const QByteArray& content, QString* error);

    // What text gets from these styles, the first (innermost) first: each a (family, name) of a
    // style of the part the text is in (content.xml or styles.xml).
    struct StyleRef {
        QString family, name;
    };
    OdtTextProperties resolve(bool inContent, const std::vector<StyleRef>& chain) const;

private:
    struct Style {
        QString parent;
        OdtTextProperties props;
    };
    using Key = std::pair<QString, QString>;  // family, name
    OdtStyles() = default;
    bool read(const QByteArray& part, std::map<Key, Style>& automatic, QString* error);
    void fill(OdtTextProperties& out, const Style& style) const;
    const Style* find(bool inContent, const Key& key) const;

    std::map<QString, QString> fontFaces_;  // declared name -> family
    std::map<Key, Style> named_, stylesAutomatic_, contentAutomatic_;
    std::optional<Style> defaultParagraph_;
};

// The namespaces and their usual prefixes.
inline const QString kOfficeNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
inline const QString kStyleNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
inline const QString kTextNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
inline const QString kFoNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
inline const QString kSvgNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");

// The qualified names of one part.
struct OdtNames {
    explicit OdtNames(const XmlPartReader& part);
    QString office, style, text, fo, svg;
    QString q(const QString& prefix, const char* local) const {
        return prefix.isEmpty() ? QString::fromLatin1(local) : prefix + u':' + QLatin1String(local);
    }
};
