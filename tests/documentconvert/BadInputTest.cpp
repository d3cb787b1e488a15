/*
 * Feeds convertDocument inputs it must refuse (foreign formats, damaged or truncated zips,
 * password-protected packages, oversized or bomb-like content, unsafe or malformed XML), each
 * paired with the phrase its error must contain. It also checks that contentKind sorts raw bytes
 * into zip, OLE compound, binary or text by their opening bytes.
 */
#include <gtest/gtest.h>

#include "DocumentConversion.h"
#include "PackageFixtures.h"

namespace {

QByteArray docxWith(const QByteArray& document) {
    return makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", document}});
}

const QByteArray kDocument =
    "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p><w:r><w:t>x</w:t></w:r></w:p></w:body></w:document>";

// Each input refused with a message that says why; nothing is written.
TEST(BadInputTest, RefusedWithAClearMessage) {
    const QByteArray good = docxWith(kDocument);
    QByteArray badCrc = good;
    // 17 is the length of the entry name, so this lands five bytes past its first occurrence, and
    // flipping bits there makes the entry's stored check fail.
    badCrc[good.indexOf("word/document.xml") + 17 + 5] ^= 0x55;  // inside the entry's compressed data
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The padding brings the OLE input to 512 bytes in all.
    ole += QByteArray(504, '\0');
    const QString stream = QStringLiteral("EncryptedPackage");
    // The stream name is appended as raw UTF-16 code units, two bytes each, after the OLE header.
    QByteArray encrypted = ole + QByteArray(reinterpret_cast<const char*>(stream.utf16()), stream.size() * 2);
    PackageLimits small;
    // 1 << 20 is 1048576 bytes, the 1 MB named in the "too large" message.
    small.totalUnpacked = 1 << 20;
    QByteArray big(1536 * 1024, 'a');
    // Every third byte cycles through the letters, so unlike the zip bomb's run of spaces the data
    // is not a single repeated byte.
    for (int i = 0; i < big.size(); i += 3) big[i] = static_cast<char>('a' + (i * 31) % 26);
    struct Case {
        const char* what;
        QByteArray input;
        const char* message;
        // Cases that give no limits use the defaults; only "too large" passes the smaller set.
        PackageLimits limits = {};
    };
    const Case cases[] = {
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), "not a .docx or .odt document"},
        {"text", "just some text", "not a .docx or .odt document"},
        {"truncated", good.left(good.size() / 2), "damaged or truncated"},
        {"damaged entry", badCrc, "damaged or truncated"},
        {"not a document", makeZip({{"notes.txt", "hello"}}), "not a .docx or .odt document"},
        {"other OpenDocument", makeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true}, {"content.xml", "<a/>"}}),
         "not a text document"},
        {"zip password", makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", kDocument}}, "secret"),
         "protected by a password"},
        {"office password", encrypted, "protected by a password"},
        {"old .doc", ole, "old binary Office document"},
        {"odt password", makeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                  {"META-INF/manifest.xml", "<m><manifest:encryption-data/></m>"},
                                  {"content.xml", "<a/>"}}),
         "protected by a password"},
        {"zip bomb", docxWith(QByteArray(4 << 20, ' ')), "zip bomb"},
        {"too large", docxWith(big), "more than 1 MB", small},
        {"document type", docxWith("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><d>&e;</d>"),
         "document type declaration"},
        {"not well-formed", docxWith("<w:document><w:body></w:document>"), "not well-formed"},
    };
    for (const Case& c : cases) {
        DocumentConversionOptions options;
        options.limits = c.limits;
        const DocumentConversionResult r = convertDocument(c.input, options);
        EXPECT_FALSE(r.ok) << c.what;
        // A refusal must leave no output bytes, not even a partial package.
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
        EXPECT_TRUE(r.error.contains(c.message)) << c.what << ": " << r.error.toStdString();
    }
    // The undamaged package converts, so each refusal above comes from its own damage and not from
    // the fixture.
    EXPECT_TRUE(convertDocument(good, {}).ok);
}

TEST(BadInputTest, ContentKindFromTheFirstBytes) {
    EXPECT_EQ(contentKind("PK\x03\x04rest"), ContentKind::ZipPackage);
    EXPECT_EQ(contentKind(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)), ContentKind::OleCompound);
    EXPECT_EQ(contentKind(QByteArray("a\0b", 3)), ContentKind::Binary);
    // Bytes above 0x7F with CR LF still count as text.
    EXPECT_EQ(contentKind("\x4C\xCA\x6C plain legacy codes\r\n"), ContentKind::Text);
    EXPECT_EQ(contentKind(QByteArray("\x01\x02\x03\x04\x05", 5)), ContentKind::Binary);
}

}  // namespace
