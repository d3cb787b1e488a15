/*
 * Builds an ODF text package whose paragraphs, spans, table, footnote and page header hold legacy
 * Odia codes, runs it through convertDocument and reads the result back with the fixtures' part
 * readers. makeOdt gives every test the same package plus the two halves of a syllable cut across
 * spans. The tests check that legacy text ends up as Unicode in spans of new declared styles while
 * other text, the footnote citation, the picture and the stored leading mimetype entry stay as
 * they were. They also cover LibreOffice's private-use storage of symbol-font codes and the
 * reverse conversion back to legacy codes.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "DocumentConversion.h"
#include "PackageFixtures.h"
#include "Windows1252.h"
#include "ZipPackage.h"

namespace {

// Namespace declarations spliced into the root element of both generated parts, so every prefix
// the fixture XML uses resolves when the converter parses it.
const QString kNamespaces = QStringLiteral(
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"");

// The package bytes, plus the legacy codes of one line cut in two, so a test can find each half in
// the converted text.
struct OdtFixture {
    QByteArray package;
    QString splitBefore, splitAfter;
};

// A legacy .odt: text in the legacy font through a paragraph style (declared under a numbered
// font name) and through spans, a span in another font, a syllable split across spans, a
// table, a footnote, and a header in the page style.
OdtFixture makeOdt() {
    OdtFixture f;
    const QString split = legacyCodes(u"ka kemita");
    // The cut falls one code past the codes of "ka ", so the first code of the next syllable sits
    // in the T1 span and the rest of it in the T3 span.
    const qsizetype cut = legacyCodes(u"ka ").size() + 1;
    f.splitBefore = split.left(cut);
    f.splitAfter = split.mid(cut);
    // The paragraph style reaches the legacy font only through the numbered face name
    // "OR-TTSarala1", declared in font-face-decls, and it sets bold; the header paragraph uses
    // that style inside the master page, so styles.xml has legacy text too.
    const QString styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles " + kNamespaces + ">" +
        "<office:font-face-decls><style:font-face style:name=\"OR-TTSarala1\" svg:font-family=\"OR-TTSarala\"/>"
        "</office:font-face-decls><office:styles>"
        "<style:style style:name=\"Odia\" style:family=\"paragraph\"><style:text-properties "
        "style:font-name=\"OR-TTSarala1\" fo:font-weight=\"bold\"/></style:style></office:styles>"
        "<office:automatic-styles/><office:master-styles><style:master-page style:name=\"Standard\"><style:header>"
        "<text:p text:style-name=\"Odia\">" + legacyXml(u"ramesh") + "</text:p></style:header></style:master-page>"
        "</office:master-styles></office:document-styles>";
    // T1 names the face and adds italic, T2 is Arial (its text must stay untouched), and T3 names
    // the family directly, in quotes, with an underline, so each way of reaching the font is
    // present.
    const QString content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + kNamespaces + ">" +
        "<office:automatic-styles>"
        "<style:style style:name=\"T1\" style:family=\"text\"><style:text-properties style:font-name=\"OR-TTSarala1\" "
        "fo:font-style=\"italic\"/></style:style>"
        "<style:style style:name=\"T2\" style:family=\"text\"><style:text-properties fo:font-family=\"Arial\"/></style:style>"
        "<style:style style:name=\"T3\" style:family=\"text\"><style:text-properties fo:font-family=\"'OR-TTSarala'\" "
        "style:text-underline-style=\"solid\"/></style:style>"
        "</office:automatic-styles><office:body><office:text>"
        "<text:p text:style-name=\"Odia\">" + legacyXml(u"eThaare lekhantu") +
        "<text:span text:style-name=\"T2\"> English </text:span></text:p>"
        "<text:p><text:span text:style-name=\"T1\">" + legacyXml(u"sundara") + "</text:span></text:p>"
        "<text:p><text:span text:style-name=\"T1\">" + xmlEscaped(f.splitBefore) + "</text:span>"
        "<text:span text:style-name=\"T3\">" + xmlEscaped(f.splitAfter) + "</text:span></text:p>"
        "<table:table><table:table-row><table:table-cell><text:p text:style-name=\"Odia\">" + legacyXml(u"swaagata") +
        "</text:p></table:table-cell></table:table-row></table:table>"
        "<text:p><text:span text:style-name=\"T1\">" + legacyXml(u"kri") + "<text:note text:note-class=\"footnote\">"
        "<text:note-citation>1</text:note-citation><text:note-body><text:p text:style-name=\"Odia\">" +
        legacyXml(u"jagannaatha") + "</text:p></text:note-body></text:note></text:span></text:p>"
        "</office:text></office:body></office:document-content>";
    // The mimetype entry is marked stored and listed first; the 500-byte picture only has to come
    // through byte for byte.
    f.package = makeZip({
        {"mimetype", "application/vnd.oasis.opendocument.text", true},
        {"META-INF/manifest.xml", "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
        {"styles.xml", styles.toUtf8()},
        {"content.xml", content.toUtf8()},
        {"Pictures/a.png", QByteArray(500, 'x')},
    });
    return f;
}

TEST(OdtConversionTest, LegacyTextBecomesUnicodeInSpansOfTheUnicodeFont) {
    const OdtFixture f = makeOdt();
    const DocumentConversionResult r = convertDocument(f.package, {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.report.format, "odt");
    const QByteArray content = packageEntry(r.bytes, "content.xml");
    std::vector<PartText> texts = odtTexts(content);
    // Converted text sits in a span of a new style; the other text where it was.
    for (PartText& t : texts) {
        // The new span styles get generated names starting with "TamberloOdia"; they are folded to
        // one label so the comparison does not depend on their numbering.
        if (t.font.startsWith("TamberloOdia")) t.font = "odia";
    }
    const std::vector<PartText> expected{
        {unicodeOf(u"eThaare lekhantu"), "odia"},
        {" English ", "T2"},
        {unicodeOf(u"sundara"), "odia"},
        {unicodeOf(u"ka "), "odia"},
        {unicodeOf(u"kemita"), "odia"},
        {unicodeOf(u"swaagata"), "odia"},
        {unicodeOf(u"kri"), "odia"},
        {"1", ""},  // the footnote's citation, as it was
        {unicodeOf(u"jagannaatha"), "odia"},
    };
    // The split syllable comes back as two texts, "ka " and "kemita", both in the Unicode-font
    // style, and the citation "1" has an empty font because its innermost element is
    // text:note-citation and not a span.
    EXPECT_EQ(texts, expected) << content.toStdString();
    EXPECT_TRUE(content.contains("<text:note-citation>1</text:note-citation>"));
    // The new styles: the Unicode font for Latin and complex script, bold and italic carried over.
    EXPECT_TRUE(content.contains("fo:font-family=\"'Lohit Odia'\" style:font-family-complex=\"'Lohit Odia'\""));
    EXPECT_TRUE(content.contains("style:font-weight-complex=\"bold\""));
    EXPECT_TRUE(content.contains("style:font-style-complex=\"italic\""));
    const QByteArray styles = packageEntry(r.bytes, "styles.xml");
    // styles.xml yields one text, the page header's paragraph, since odtTexts only collects
    // characters inside text:p or text:h.
    std::vector<PartText> header = odtTexts(styles);
    ASSERT_EQ(header.size(), 1u) << styles.toStdString();
    EXPECT_EQ(header[0].text, unicodeOf(u"ramesh"));
    EXPECT_TRUE(header[0].font.startsWith("TamberloOdia"));
    // mimetype first and stored, as the format wants; the picture as it was.
    ZipPackage out;
    QString error;
    ASSERT_TRUE(out.open(r.bytes, {}, &error));
    EXPECT_EQ(out.names().front(), "mimetype");
    // A local file header has 30 fixed bytes before the name, so the name of the first entry
    // starts at byte 30.
    EXPECT_EQ(r.bytes.mid(30, 8), "mimetype");  // the first local header's name: stored, no extra
    EXPECT_EQ(packageEntry(r.bytes, "Pictures/a.png"), QByteArray(500, 'x'));
}

// The styles a part's converted spans name, each declared in the part's automatic styles, which
// come before the text; empty when they all are, else what is wrong.
QString undeclaredSpanStyles(const QByteArray& xml) {
    // Scans the part once. Styles are collected only while inside office:automatic-styles, and the
    // start of office:body or office:master-styles marks that the text has begun.
    QXmlStreamReader r(xml);
    QStringList declared, used;
    bool inAutomatic = false, textSeen = false;
    QString wrong;
    while (!r.atEnd()) {
        r.readNext();
        const QStringView name = r.qualifiedName();
        if (r.isStartElement() && name == u"office:automatic-styles") {
            inAutomatic = true;
            // An automatic-styles element that opens after the text has begun is reported, since
            // the new styles must come before the spans that use them.
            if (textSeen) wrong += QStringLiteral("automatic styles after the text; ");
        } else if (r.isEndElement() && name == u"office:automatic-styles") {
            inAutomatic = false;
        } else if (r.isStartElement() && (name == u"office:body" || name == u"office:master-styles")) {
            textSeen = true;
        } else if (r.isStartElement() && name == u"style:style" && inAutomatic) {
            declared << r.attributes().value("style:name").toString();
        } else if (r.isStartElement() && name == u"text:span") {
            used << r.attributes().value("text:style-name").toString();
        }
    }
    // A parse error is returned as the result, so malformed output never compares equal to the
    // empty string.
    if (r.hasError()) return r.errorString();
    for (const QString& style : used) {
        // Only span styles with the converter's prefix are checked; T1, T2 and T3 are declared by
        // the fixture itself.
        if (style.startsWith(u"TamberloOdia") && !declared.contains(style)) wrong += style + u' ';
    }
    return wrong;
}

// The new automatic styles go at the end of the part's own, or, where a part has none, into an
// element of their own before the text.
TEST(OdtConversionTest, NewStylesDeclaredBeforeTheText) {
    const OdtFixture f = makeOdt();
    const QByteArray styles = packageEntry(f.package, "styles.xml");
    const QByteArray content = packageEntry(f.package, "content.xml");
    QByteArray stylesWithout = styles;
    // styles.xml has only an empty self-closing automatic-styles element, so removing that string
    // strips it completely.
    stylesWithout.replace("<office:automatic-styles/>", "");
    QByteArray contentWithout = content;
    // Cuts content.xml from the opening automatic-styles tag up to, but not including,
    // office:body, which drops the whole element with its T1 to T3 styles.
    contentWithout.remove(contentWithout.indexOf("<office:automatic-styles>"),
                          contentWithout.indexOf("<office:body>") - contentWithout.indexOf("<office:automatic-styles>"));
    // Guards that both removals took effect; otherwise the second case would only repeat the
    // first.
    ASSERT_NE(stylesWithout, styles);
    ASSERT_TRUE(contentWithout.contains("<office:body>") && !contentWithout.contains("automatic-styles"));
    struct Case {
        const char* what;
        QByteArray styles, content;
    };
    // Each case checks both parts: the new styles must be appended to an existing automatic-styles
    // element, or put into a new one before the text when the part has none.
    for (const Case& c : {Case{"both have automatic styles", styles, content},
                          Case{"neither has", stylesWithout, contentWithout}}) {
        const QByteArray package = makeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                            {"styles.xml", c.styles},
                                            {"content.xml", c.content}});
        const DocumentConversionResult r = convertDocument(package, {});
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error.toStdString();
        for (const char* part : {"styles.xml", "content.xml"}) {
            const QByteArray xml = packageEntry(r.bytes, part);
            EXPECT_TRUE(xml.contains("TamberloOdia1")) << c.what << " " << part;
            EXPECT_EQ(undeclaredSpanStyles(xml), QString()) << c.what << " " << part << ": " << xml.toStdString();
        }
    }
}

// LibreOffice keeps the text of a font of the symbol character set as private-use characters,
// code xx as F0xx: in the legacy font they are its codes.
TEST(OdtConversionTest, SymbolFontCodesStoredAsPrivateUseCharacters) {
    const QString codes = legacyCodes(u"eThaare lekhantu");
    QString stored;
    for (const QChar c : codes) {
        // The legacy codes are characters whose Windows-1252 byte is the font's code; the
        // assertion requires every code to have such a byte.
        const int code = tamberlo::charToCp1252(c.unicode());
        ASSERT_GE(code, 0);
        // Each code byte b becomes U+F000 + b, so a code with byte 0x41 is stored as U+F041;
        // spaces stay plain spaces.
        stored += c == u' ' ? c : QChar(static_cast<char16_t>(0xF000 + code));  // as LibreOffice stores them
    }
    const QString content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + kNamespaces + ">" +
        "<office:automatic-styles><style:style style:name=\"T1\" style:family=\"text\"><style:text-properties "
        "fo:font-family=\"OR-TTSarala\"/></style:style></office:automatic-styles><office:body><office:text>"
        "<text:p><text:span text:style-name=\"T1\">" + stored + "</text:span> and English \uF041</text:p>"
        "</office:text></office:body></office:document-content>";
    const DocumentConversionResult r = convertDocument(
        makeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", content.toUtf8()}}), {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const std::vector<PartText> texts = odtTexts(packageEntry(r.bytes, "content.xml"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.toStdString(), unicodeOf(u"eThaare lekhantu").toStdString());
    EXPECT_EQ(texts[1].text, QStringLiteral(" and English \uF041"));  // not the legacy font's: kept
}

// Round trip: the Unicode output of the first conversion goes back through UnicodeToLegacy, and
// the first paragraph must give the original legacy codes set again in the legacy family.
TEST(OdtConversionTest, UnicodeBackToLegacy) {
    const DocumentConversionResult there = convertDocument(makeOdt().package, {});
    ASSERT_TRUE(there.ok);
    DocumentConversionOptions reverse;
    reverse.direction = ConversionDirection::UnicodeToLegacy;
    const DocumentConversionResult back = convertDocument(there.bytes, reverse);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    const std::vector<PartText> texts = odtTexts(packageEntry(back.bytes, "content.xml"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, legacyCodes(u"eThaare lekhantu"));
    EXPECT_TRUE(packageEntry(back.bytes, "content.xml").contains("fo:font-family=\"OR-TTSarala\""));
}

}  // namespace
