#include <gtest/gtest.h>

#include <zip.h>

#include <QRegularExpression>
#include <iterator>

#include "DocumentConversion.h"
#include "PackageFixtures.h"
#include "Windows1252.h"

namespace {

const QString kHead = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:%1 xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");

QString run(const QString& props, const QString& text) {
    return QStringLiteral("<w:r><w:rPr>%1</w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r>").arg(props, text);
}
const QString kLegacy = QStringLiteral("<w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/>");

// The stored (compressed) bytes of an entry, to show it was copied as it was.
QByteArray rawEntry(const QByteArray& zipBytes, const char* name) {
    zip_source_t* src = zip_source_buffer_create(zipBytes.constData(), static_cast<zip_uint64_t>(zipBytes.size()), 0, nullptr);
    zip_t* zip = zip_open_from_source(src, ZIP_RDONLY, nullptr);
    zip_stat_t st;
    zip_stat(zip, name, 0, &st);
    zip_file_t* f = zip_fopen(zip, name, ZIP_FL_COMPRESSED);
    QByteArray out(static_cast<qsizetype>(st.comp_size), Qt::Uninitialized);
    zip_fread(f, out.data(), st.comp_size);
    zip_fclose(f);
    zip_close(zip);
    return out;
}

struct DocxFixture {
    QByteArray package;
    QString splitBefore, splitAfter;  // the two runs a syllable is split across
};

// A letter in the legacy font: runs in several formats, a run in another font, a syllable split
// across runs, a table, a hyperlink, a field, a header whose run takes the font from a style
// (a bold variant's name), a footnote, an image.
DocxFixture makeDocx() {
    DocxFixture f;
    const QString split = legacyCodes(u"ka kemita");
    const qsizetype cut = legacyCodes(u"ka ").size() + 1;  // after the prebase sign of "ke"
    f.splitBefore = split.left(cut);
    f.splitAfter = split.mid(cut);
    const QString body =
        kHead.arg("document") + "<w:body>" +
        "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr>" + run(kLegacy + "<w:b/>", legacyXml(u"eThaare lekhantu")) +
        run("<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/>", " English &amp; more ") +
        run(kLegacy + "<w:i/><w:sz w:val=\"28\"/>", legacyXml(u"sundara")) + "</w:p>" +
        "<w:p>" + run(kLegacy, xmlEscaped(f.splitBefore)) + run(kLegacy + "<w:u w:val=\"single\"/>", xmlEscaped(f.splitAfter)) +
        "</w:p>" +
        "<w:tbl><w:tr><w:tc><w:p>" + run(kLegacy, legacyXml(u"swaagata")) + "</w:p></w:tc></w:tr></w:tbl>" +
        "<w:p><w:hyperlink r:id=\"rId9\">" + run(kLegacy, legacyXml(u"jagannaatha")) + "</w:hyperlink>" +
        "<w:fldSimple w:instr=\" PAGE \">" + run(kLegacy, legacyXml(u"10 ta")) + "</w:fldSimple></w:p>" +
        "</w:body></w:document>";
    const QString header = kHead.arg("hdr") + "<w:p><w:r><w:rPr><w:rStyle w:val=\"OdiaChar\"/></w:rPr><w:t>" +
                           legacyXml(u"ramesh") + "</w:t></w:r></w:p></w:hdr>";
    const QString footnotes = kHead.arg("footnotes") + "<w:footnote w:id=\"1\"><w:p>" + run(kLegacy, legacyXml(u"kri")) +
                              "</w:p></w:footnote></w:footnotes>";
    const QString styles = kHead.arg("styles") +
                           "<w:style w:type=\"character\" w:styleId=\"OdiaChar\"><w:rPr><w:rFonts "
                           "w:ascii=\"OR-TTSarala Bold\" w:hAnsi=\"OR-TTSarala Bold\"/></w:rPr></w:style></w:styles>";
    QByteArray image(3000, '\0');
    for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7919) % 251);
    f.package = makeZip({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"word/document.xml", body.toUtf8()},
        {"word/header1.xml", header.toUtf8()},
        {"word/footnotes.xml", footnotes.toUtf8()},
        {"word/styles.xml", styles.toUtf8()},
        {"word/media/image1.png", image},
        {"docProps/app.xml", "<?xml version=\"1.0\"?><Properties/>"},
    });
    return f;
}

TEST(DocxConversionTest, LegacyRunsBecomeUnicodeAndTheRestStays) {
    const DocxFixture f = makeDocx();
    const DocumentConversionResult r = convertDocument(f.package, {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.report.format, "docx");
    const QString odia = QStringLiteral("Lohit Odia");
    const std::vector<PartText> expected{
        {unicodeOf(u"eThaare lekhantu"), odia},
        {" English & more ", "Arial"},
        {unicodeOf(u"sundara"), odia},
        // the syllable କେ whole in the run of its consonant
        {unicodeOf(u"ka "), odia},
        {unicodeOf(u"kemita"), odia},
        {unicodeOf(u"swaagata"), odia},
        {unicodeOf(u"jagannaatha"), odia},
        {unicodeOf(u"10 ta"), odia},
    };
    const QByteArray document = packageEntry(r.bytes, "word/document.xml");
    EXPECT_EQ(docxTexts(document), expected) << document.toStdString();
    EXPECT_EQ(docxTexts(packageEntry(r.bytes, "word/header1.xml")), (std::vector<PartText>{{unicodeOf(u"ramesh"), odia}}));
    EXPECT_EQ(docxTexts(packageEntry(r.bytes, "word/footnotes.xml")), (std::vector<PartText>{{unicodeOf(u"kri"), odia}}));
    // Odia is a complex script to a word processor: its bold, italic and size follow the Latin ones.
    EXPECT_TRUE(document.contains("<w:b/><w:bCs/>"));
    EXPECT_TRUE(document.contains("<w:i/><w:iCs/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/>"));
    EXPECT_TRUE(document.contains("w:cs=\"Lohit Odia\""));
    EXPECT_TRUE(document.contains("<w:u w:val=\"single\"/>"));
    EXPECT_TRUE(document.contains("<w:hyperlink r:id=\"rId9\">"));
    EXPECT_TRUE(document.contains("<w:fldSimple w:instr=\" PAGE \">"));
    for (const char* kept : {"word/media/image1.png", "docProps/app.xml", "word/styles.xml", "[Content_Types].xml"}) {
        EXPECT_EQ(rawEntry(r.bytes, kept), rawEntry(f.package, kept)) << kept;
    }
    EXPECT_EQ(r.report.runs, 9);
    EXPECT_TRUE(r.report.entries.empty());
}

// From Unicode back to legacy codes: Odia runs in the legacy font, Latin text left in its own
// run and font; and converted back again, the same text.
// A paragraph in a text box sits inside a run of the paragraph around it: both paragraphs'
// runs are converted, before and after the box, and the paragraphs after them too.
TEST(DocxConversionTest, TextBoxInsideAParagraph) {
    const QString head = kHead.arg("document");
    const QString document =
        head.left(head.size() - 1) + " xmlns:v=\"urn:schemas-microsoft-com:vml\"><w:body><w:p>" +
        run(kLegacy, legacyXml(u"sundara")) + "<w:r><w:rPr>" + kLegacy + "</w:rPr><w:pict><v:shape><v:textbox>" +
        "<w:txbxContent><w:p>" + run(kLegacy, legacyXml(u"swaagata")) + "</w:p></w:txbxContent></v:textbox></v:shape>" +
        "</w:pict></w:r>" + run(kLegacy, legacyXml(u"jagannaatha")) + "</w:p><w:p>" + run(kLegacy, legacyXml(u"ramesh")) +
        "</w:p></w:body></w:document>";
    const DocumentConversionResult r =
        convertDocument(makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", document.toUtf8()}}), {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QByteArray out = packageEntry(r.bytes, "word/document.xml");
    const QString odia = QString::fromLatin1(kDefaultUnicodeFont);
    EXPECT_EQ(docxTexts(out), (std::vector<PartText>{{unicodeOf(u"sundara"), odia},
                                                     {unicodeOf(u"swaagata"), odia},
                                                     {unicodeOf(u"jagannaatha"), odia},
                                                     {unicodeOf(u"ramesh"), odia}}))
        << out.toStdString();
    EXPECT_TRUE(out.contains("<v:textbox><w:txbxContent><w:p>")) << out.toStdString();
    EXPECT_EQ(r.report.runs, 4);
}

// Progress is told paragraph by paragraph within a part, rising to the whole; a false answer
// stops the conversion with nothing to write.
TEST(DocxConversionTest, ProgressWithinAPartAndCancel) {
    QString body = kHead.arg("document") + "<w:body>";
    for (int i = 0; i < 2000; ++i) body += "<w:p>" + run(kLegacy, legacyXml(u"eThaare lekhantu sundara")) + "</w:p>";
    body += "</w:body></w:document>";
    const QByteArray package = makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", body.toUtf8()}});
    std::vector<std::pair<int, int>> told;
    DocumentConversionOptions options;
    options.progress = [&](int done, int total) {
        told.emplace_back(done, total);
        return true;
    };
    const DocumentConversionResult r = convertDocument(package, options);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_GT(told.size(), 10u);  // more than once for the one part
    EXPECT_EQ(told.front(), std::make_pair(0, kProgressTotal));
    EXPECT_EQ(told.back(), std::make_pair(kProgressTotal, kProgressTotal));
    for (std::size_t k = 1; k < told.size(); ++k) EXPECT_GT(told[k].first, told[k - 1].first) << k;

    int calls = 0;
    options.progress = [&](int done, int) {
        ++calls;
        return done < kProgressTotal / 2;
    };
    const DocumentConversionResult cancelled = convertDocument(package, options);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_TRUE(cancelled.bytes.isEmpty());
    EXPECT_TRUE(cancelled.error.isEmpty());
    EXPECT_LT(calls, static_cast<int>(told.size()));  // stopped half way
}

TEST(DocxConversionTest, UnicodeToLegacyAndBack) {
    const DocumentConversionResult there = convertDocument(makeDocx().package, {});
    ASSERT_TRUE(there.ok);
    DocumentConversionOptions reverse;
    reverse.direction = ConversionDirection::UnicodeToLegacy;
    const DocumentConversionResult back = convertDocument(there.bytes, reverse);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    const std::vector<PartText> texts = docxTexts(packageEntry(back.bytes, "word/document.xml"));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], (PartText{legacyCodes(u"eThaare lekhantu"), "OR-TTSarala"}));
    EXPECT_EQ(texts[1], (PartText{" English & more ", "Arial"}));
    EXPECT_EQ(texts[2], (PartText{legacyCodes(u"sundara"), "OR-TTSarala"}));

    // A run mixing Odia and Latin is parted: the Latin keeps the run's font.
    const QString mixed = kHead.arg("document") + "<w:body><w:p>" +
                          run("<w:rFonts w:ascii=\"Arial\" w:cs=\"Lohit Odia\"/>", unicodeOf(u"kaLa") + " and " + unicodeOf(u"ghara")) +
                          "</w:p></w:body></w:document>";
    const QByteArray doc = makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", mixed.toUtf8()}});
    const DocumentConversionResult parted = convertDocument(doc, reverse);
    ASSERT_TRUE(parted.ok) << parted.error.toStdString();
    EXPECT_EQ(docxTexts(packageEntry(parted.bytes, "word/document.xml")),
              (std::vector<PartText>{{legacyCodes(u"kaLa"), "OR-TTSarala"},
                                     {" and ", "Arial"},
                                     {legacyCodes(u"ghara"), "OR-TTSarala"}}));

    // ଡ଼ has no code of its own: refused, naming the character and its place.
    const QString flap = kHead.arg("document") + "<w:body><w:p>" + run("", unicodeOf(u"ka")) + "</w:p><w:p>" +
                         run("", unicodeOf(u"gu.Dika")) + "</w:p></w:body></w:document>";
    const DocumentConversionResult refused =
        convertDocument(makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", flap.toUtf8()}}), reverse);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("word/document.xml paragraph 2")) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains("U+0B21") || refused.error.contains("U+0B3C")) << refused.error.toStdString();
}

TEST(DocxConversionTest, AWordJudgeChoosesTheFlappedLetterAndTheReportListsTheRest) {
    const QString doc = kHead.arg("document") + "<w:body><w:p>" + run(kLegacy, legacyXml(u"gu.Dika")) + "</w:p><w:p>" +
                        run(kLegacy, legacyXml(u"ba.Da")) + "</w:p></w:body></w:document>";
    DocumentConversionOptions options;
    const std::u16string known = unicodeOf(u"gu.Dika").toStdU16String();
    options.judge = [known](std::u16string_view w) { return w == known; };
    const DocumentConversionResult r =
        convertDocument(makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", doc.toUtf8()}}), options);
    ASSERT_TRUE(r.ok);
    const std::vector<PartText> texts = docxTexts(packageEntry(r.bytes, "word/document.xml"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, unicodeOf(u"gu.Dika"));
    EXPECT_EQ(texts[1].text, unicodeOf(u"baxa"));  // neither reading known: the plain one, listed
    ASSERT_EQ(r.report.entries.size(), 1u);
    EXPECT_EQ(r.report.entries[0].paragraph, 2);
    EXPECT_EQ(r.report.entries[0].kind, "ambiguous");
    EXPECT_EQ(r.report.entries[0].note, "no reading is a word");
    EXPECT_EQ(r.report.ambiguousWords, 2);
    const QByteArray tsv = r.report.tsv();
    EXPECT_TRUE(tsv.startsWith("part\tparagraph\tkind\tcodes\treading\tnote\n"));
    EXPECT_TRUE(tsv.contains("word/document.xml\t2\tambiguous\t")) << tsv.toStdString();
}

// Word keeps a character inserted from a symbol font as w:sym: code xx of the font as the
// private-use character F0xx (or as xx). In the legacy font it is a code of the run's text.
TEST(DocxConversionTest, SymbolCharactersInTheLegacyFontAreConvertedAsText) {
    const QString codes = legacyCodes(u"sundara");
    ASSERT_GE(codes.size(), 3);
    QString symbols;
    for (qsizetype k = 1; k < codes.size(); ++k) {
        const int code = tamberlo::charToCp1252(codes[k].unicode());
        ASSERT_GE(code, 0);
        const int stored = k % 2 ? 0xF000 + code : code;  // both ways Word stores them
        symbols += QStringLiteral("<w:sym w:font=\"OR-TTSarala\" w:char=\"%1\"/>")
                       .arg(QString::number(stored, 16).toUpper().rightJustified(4, u'0'));
    }
    const QString doc = kHead.arg("document") + "<w:body><w:p>" + run(kLegacy, xmlEscaped(codes.left(1))) +
                        "<w:r><w:rPr><w:b/></w:rPr>" + symbols + "</w:r>" +
                        "<w:r><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/></w:r></w:p></w:body></w:document>";
    const DocumentConversionResult r =
        convertDocument(makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", doc.toUtf8()}}), {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QByteArray document = packageEntry(r.bytes, "word/document.xml");
    QString text;
    for (const PartText& t : docxTexts(document)) {
        EXPECT_EQ(t.font, "Lohit Odia") << document.toStdString();
        text += t.text;
    }
    EXPECT_EQ(text, unicodeOf(u"sundara")) << document.toStdString();
    EXPECT_FALSE(document.contains("OR-TTSarala")) << document.toStdString();
    // Another font's symbol stays as it was.
    EXPECT_TRUE(document.contains("<w:r><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/></w:r>")) << document.toStdString();
    EXPECT_TRUE(r.report.entries.empty());
}

// The run properties of each run of a part, as written.
QStringList runProperties(const QByteArray& xml) {
    QStringList out;
    const QString text = QString::fromUtf8(xml);
    static const QRegularExpression rPr(QStringLiteral("<w:r>(<w:rPr>.*?</w:rPr>|<w:rPr/>)?"));
    for (auto it = rPr.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    return out;
}

// Bold, italic and size apply to Latin text and to a complex script (Odia) by separate
// properties: a converted run gets the complex script's twin of each the Latin text had, from
// its own properties or from its styles, written where the schema orders it.
TEST(DocxConversionTest, ConvertedRunsKeepTheLookTheirStylesGave) {
    const QString styles =
        kHead.arg("styles") +
        "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"22\"/></w:rPr></w:rPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:basedOn w:val=\"Base\"/>"
        "<w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Slanted\"><w:rPr><w:i/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Both\"><w:rPr><w:i/><w:iCs w:val=\"0\"/></w:rPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Grid\"><w:tblStylePr w:type=\"firstRow\"><w:rPr><w:i/></w:rPr>"
        "</w:tblStylePr></w:style></w:styles>";
    const QString word = legacyXml(u"sundara");
    auto plainRun = [&](const QString& props) {
        return QStringLiteral("<w:r>%1<w:t>%2</w:t></w:r>").arg(props.isEmpty() ? QString() : "<w:rPr>" + props + "</w:rPr>", word);
    };
    struct Case {
        const char* what;
        QString paragraphStyle, props, expected;
        bool laidOut = false;  // the paragraph properties indented, with a recorded change of style
    };
    const QString fonts = QStringLiteral("<w:rFonts w:ascii=\"Lohit Odia\" w:hAnsi=\"Lohit Odia\" w:cs=\"Lohit Odia\"/>");
    const Case cases[] = {
        {"the paragraph style's bold and size, through the style it is based on", "Title", "",
         "<w:rPr>" + fonts + "<w:bCs/><w:szCs w:val=\"32\"/></w:rPr>"},
        {"and a character style's italic", "Title", "<w:rStyle w:val=\"Slanted\"/>",
         "<w:rPr><w:rStyle w:val=\"Slanted\"/>" + fonts + "<w:bCs/><w:iCs/><w:szCs w:val=\"32\"/></w:rPr>"},
        {"a style that sets the complex script's own keeps it", "Title", "<w:rStyle w:val=\"Both\"/>",
         "<w:rPr><w:rStyle w:val=\"Both\"/>" + fonts + "<w:bCs/><w:szCs w:val=\"32\"/></w:rPr>"},
        {"the run's own properties before its styles', in the schema's order", "Title",
         "<w:b w:val=\"0\"/><w:color w:val=\"FF0000\"/><w:u w:val=\"single\"/>",
         "<w:rPr>" + fonts + "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/><w:color w:val=\"FF0000\"/><w:szCs w:val=\"32\"/>"
         "<w:u w:val=\"single\"/></w:rPr>"},
        {"a paragraph style after white space, and not the one a recorded change replaced", "Title",
         "<w:rStyle w:val=\"Slanted\"/>",
         "<w:rPr><w:rStyle w:val=\"Slanted\"/>" + fonts + "<w:bCs/><w:iCs/><w:szCs w:val=\"32\"/></w:rPr>", true},
        {"the defaults' size, without a paragraph style", "", "<w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/>",
         "<w:rPr>" + fonts + "<w:szCs w:val=\"22\"/></w:rPr>"},
    };
    QString body;
    for (const Case& c : cases) {
        QString pPr;
        if (c.laidOut) {
            pPr = "<w:pPr>\n  <w:pStyle w:val=\"" + c.paragraphStyle + "\"/>\n  <w:pPrChange w:id=\"1\" "
                  "w:author=\"A\"><w:pPr><w:pStyle w:val=\"Old\"/></w:pPr></w:pPrChange>\n</w:pPr>";
        } else if (!c.paragraphStyle.isEmpty()) {
            pPr = "<w:pPr><w:pStyle w:val=\"" + c.paragraphStyle + "\"/></w:pPr>";
        }
        body += "<w:p>" + pPr + plainRun(c.props) + "</w:p>";
    }
    const QString doc = kHead.arg("document") + "<w:body>" + body + "</w:body></w:document>";
    const DocumentConversionResult r = convertDocument(
        makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", doc.toUtf8()}, {"word/styles.xml", styles.toUtf8()}}),
        {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QByteArray document = packageEntry(r.bytes, "word/document.xml");
    const QStringList props = runProperties(document);
    ASSERT_EQ(props.size(), static_cast<qsizetype>(std::size(cases))) << document.toStdString();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].what);
        EXPECT_EQ(props[static_cast<qsizetype>(k)].toStdString(), cases[k].expected.toStdString());
    }
    for (const PartText& t : docxTexts(document)) EXPECT_EQ(t.text.toStdString(), unicodeOf(u"sundara").toStdString());
}

// Where the entries that change come last (as content.xml does in the .odt files LibreOffice
// writes), libzip may keep the archive's start as it stands and write only the rest.
TEST(DocxConversionTest, APackageWhoseLastEntryAloneChanges) {
    const QString doc = kHead.arg("document") + "<w:body><w:p>" + run(kLegacy, legacyXml(u"sundara")) +
                        "</w:p></w:body></w:document>";
    QByteArray image(20000, '\0');
    for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7919) % 251);
    const QByteArray package = makeZip({{"[Content_Types].xml", "<Types/>"},
                                        {"word/media/image1.png", image, true},
                                        {"word/styles.xml", (kHead.arg("styles") + "</w:styles>").toUtf8()},
                                        {"word/document.xml", doc.toUtf8()}});
    const DocumentConversionResult r = convertDocument(package, {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(docxTexts(packageEntry(r.bytes, "word/document.xml")),
              (std::vector<PartText>{{unicodeOf(u"sundara"), "Lohit Odia"}}));
    for (const char* kept : {"[Content_Types].xml", "word/media/image1.png", "word/styles.xml"}) {
        EXPECT_EQ(rawEntry(r.bytes, kept), rawEntry(package, kept)) << kept;
    }
}

// A change of run between a consonant and the vowel sign after it (or inside a conjunct) parts
// no characters, but a word processor shapes each run apart: the syllable goes whole to the
// run of its consonant.
TEST(DocxConversionTest, ASyllableIsNotPartedWhereItsCharactersWouldBe) {
    struct Case {
        const char16_t* roman;
        qsizetype cut;  // codes in the first run
        const char16_t *first, *second;
    };
    const Case cases[] = {
        {u"sundara", 1, u"su", u"ndara"},  // ସ | ୁ
        {u"jagannaatha", 3, u"jagannaa", u"tha"},  // ନ | ୍ନା, inside the conjunct
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.roman).toStdString());
        const QString codes = legacyCodes(c.roman);
        const QString doc = kHead.arg("document") + "<w:body><w:p>" + run(kLegacy, xmlEscaped(codes.left(c.cut))) +
                            run(kLegacy + "<w:u w:val=\"single\"/>", xmlEscaped(codes.mid(c.cut))) +
                            "</w:p></w:body></w:document>";
        const DocumentConversionResult r =
            convertDocument(makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", doc.toUtf8()}}), {});
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        std::vector<std::string> texts;
        for (const PartText& t : docxTexts(packageEntry(r.bytes, "word/document.xml"))) texts.push_back(t.text.toStdString());
        EXPECT_EQ(texts, (std::vector<std::string>{unicodeOf(c.first).toStdString(), unicodeOf(c.second).toStdString()}));
    }
}

TEST(DocxConversionTest, LegacyFontNamesAsWordProcessorsStoreThem) {
    const LegacyFontNames defaults;
    for (const char* name : {"OR-TTSarala", "or-ttsarala", "OR-TTSarala Bold", "OR-TTSaralaBold", "OR-TTSarala1",
                             "'OR-TTSarala'", "OR TTSarala Italic", "OR-TTSarala, serif"}) {
        EXPECT_TRUE(defaults.matches(name)) << name;
    }
    for (const char* name : {"Arial", "Lohit Odia", "OR-TTSaralaX", "", "TTSarala"}) EXPECT_FALSE(defaults.matches(name)) << name;
    const LegacyFontNames more({"OR-TTSarala", "Akruti OriSarala"});
    EXPECT_TRUE(more.matches("AkrutiOriSarala Bold"));
}

}  // namespace
