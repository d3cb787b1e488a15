// tamberlo-convert on documents, run as a program: a .docx converted whole, and bad input
// refused with exit status 1 and the output left as it was.
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"

namespace {

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    zip_source_open(source);
    zip_stat_t st;
    zip_source_stat(source, &st);
    std::string out(st.size, '\0');
    zip_source_read(source, out.data(), st.size);
    zip_source_close(source);
    zip_source_free(source);
    return out;
}

// One entry of a package on disk, or empty text.
std::string entryOf(const std::string& package, const char* name) {
    zip_t* zip = zip_open(package.c_str(), ZIP_RDONLY, nullptr);
    if (!zip) return {};
    std::string out;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0) {
        if (zip_file_t* file = zip_fopen(zip, name, 0)) {
            out.resize(st.size);
            if (zip_fread(file, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return out;
}

int run(const TempDir& dir, const std::string& args) {
    const std::string command = "cd '" + dir.path().string() + "' && '" TAMBERLO_CONVERT_PATH "' " + args +
                                " >stdout 2>stderr";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ConvertDocumentProgramTest, ConvertsADocxAndRefusesBadInputLeavingTheOutput) {
    TempDir dir;
    // "ka" in the legacy font: its code is 4C.
    const std::string document =
        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\"/></w:rPr><w:t>L</w:t></w:r></w:p></w:body></w:document>";
    const std::string docx = zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", document}});
    dir.write("letter.docx", docx);
    dir.write("binary.dat", std::string("\x7F" "ELF\0\0\0\0", 8));
    dir.write("cut.docx", docx.substr(0, docx.size() / 2));
    dir.write("notes.zip", zipOf({{"notes.txt", "hello"}}));
    const struct {
        const char* input;
        const char* message;
    } refused[] = {
        {"binary.dat", "binary.dat: a binary file, neither text nor a .docx or .odt document"},
        {"cut.docx", "cut.docx: the package is damaged or truncated"},
        {"notes.zip", "notes.zip: the package is not a .docx or .odt document"},
    };
    for (const auto& c : refused) {
        dir.write("out.docx", "old");
        EXPECT_EQ(run(dir, std::string("--from legacy --to unicode ") + c.input + " -o out.docx"), 1) << c.input;
        EXPECT_NE(dir.read("stderr").find(c.message), std::string::npos) << dir.read("stderr");
        EXPECT_EQ(dir.read("out.docx"), "old") << c.input;
    }
    EXPECT_EQ(run(dir, "--from legacy --to unicode letter.docx -o out.docx --report report.tsv"), 0) << dir.read("stderr");
    EXPECT_EQ(dir.read("letter.docx"), docx);
    EXPECT_EQ(dir.read("out.docx").substr(0, 4), "PK\x03\x04");
    EXPECT_NE(dir.read("stderr").find("1 runs converted, 1 words"), std::string::npos) << dir.read("stderr");
    EXPECT_EQ(dir.read("report.tsv"), "part\tparagraph\tkind\tcodes\treading\tnote\n");
    // The output may not be the input, and a document needs an output file.
    EXPECT_EQ(run(dir, "--from legacy --to unicode letter.docx -o letter.docx"), 1);
    EXPECT_EQ(dir.read("letter.docx"), docx);
    EXPECT_EQ(run(dir, "--from legacy --to unicode letter.docx"), 2);
}

// Codes that stand for two letters are read as the lexicon installed beside tamberlo-convert says,
// also when the document is converted by the program it hands documents to.
TEST(ConvertDocumentProgramTest, ADocumentIsReadAsTheInstalledLexiconSays) {
    TempDir dir;
    // The codes of "pa.Dhibaa" (ପଢ଼ିବା): 5A is also the start of another reading.
    const std::string document =
        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\"/></w:rPr><w:t>`ZBa\xC3\x90</w:t></w:r></w:p>"
        "</w:body></w:document>";
    dir.write("letter.docx", zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", document}}));
    ASSERT_EQ(run(dir, "--from legacy --to unicode letter.docx -o out.docx --report report.tsv"), 0)
        << dir.read("stderr");
    const std::string converted = entryOf((dir.path() / "out.docx").string(), "word/document.xml");
    EXPECT_NE(converted.find("ପଢ଼ିବା"), std::string::npos) << converted;
    EXPECT_EQ(dir.read("report.tsv"), "part\tparagraph\tkind\tcodes\treading\tnote\n");
}

}  // namespace
