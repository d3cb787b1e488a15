/*
 * Turns a run whose inputs include a document or a binary file, told by their first bytes, into a
 * whole-document conversion or a refusal. A binary input ends the run with 1. A document must be
 * the only input, with an output file and one of the two legacy/Unicode directions, else the
 * status is 2. It is read whole, converted in memory and written through a SafeFileWriter, and its
 * report then follows on standard error and, if asked for, as a TSV file.
 */
#include "DocumentCommand.h"

#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SafeFileWriter.h"
#include "DocumentConversion.h"
#include "WordCommands.h"

namespace tamberlo::cli {

namespace {

void report(const std::string& message) { std::fprintf(stderr, "tamberlo-convert: %s\n", message.c_str()); }

// With a nonzero limit, reads at most that many bytes and keeps what came, so a 10-byte file with
// limit 8192 gives 10 bytes; with 0, reads the whole file. Gives nullopt when the file cannot be
// opened.
std::optional<QByteArray> readAll(const std::string& name, std::size_t limit = 0) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    if (limit) {
        QByteArray head(static_cast<qsizetype>(limit), Qt::Uninitialized);
        in.read(head.data(), static_cast<std::streamsize>(limit));
        head.truncate(static_cast<qsizetype>(in.gcount()));
        return head;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Opens, writes and commits through a SafeFileWriter; the first failure's error code becomes
// `error` as "cannot write PATH: reason", and the result is false.
bool writeAtomically(const std::string& path, const QByteArray& bytes, std::string& error) {
    SafeFileWriter out(path);
    out.removeTemporaryOnSignal();
    WriteError failure = out.open();
    if (!failure) {
        out.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        failure = out.commit();
    }
    const std::error_code ec = failure.asCode();
    if (ec) error = "cannot write " + path + ": " + ec.message();
    return !ec;
}

}  // namespace

std::optional<int> convertDocumentInputs(const Options& options, const std::vector<std::string>& inputs) {
    std::optional<std::string> document;
    for (const std::string& name : inputs) {
        // Standard input is never sniffed, so it always stays with the text conversion.
        if (name == "-") continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(name, ec)) continue;  // the text path reports it
        const std::optional<QByteArray> head = readAll(name, kContentSniffBytes);
        if (!head) continue;
        // The scan does not stop at a document: a binary input after it still ends the run with 1,
        // and the last document found is the one converted.
        switch (contentKind(*head)) {
        case ContentKind::Text: break;
        case ContentKind::Binary:
            report(name + ": a binary file, neither text nor a .docx or .odt document");
            return 1;
        case ContentKind::ZipPackage:
        case ContentKind::OleCompound:
            document = name;
            break;
        }
    }
    if (!document) return std::nullopt;

    auto usage = [](const std::string& message) {
        report(message);
        return 2;
    };
    // For example, one document and one text file make two inputs and end here with 2.
    if (inputs.size() != 1) return usage(*document + ": a document is converted on its own, as the only input");
    if (!options.output) return usage("converting a document needs an output file (-o OUTPUT)");
    if (options.form.hex) return usage("--hex does not apply to a document");
    DocumentConversionOptions settings;
    if (options.source == Source::Legacy && options.form.target == Target::Unicode) {
        settings.direction = ConversionDirection::LegacyToUnicode;
    } else if (options.source == Source::Unicode && options.form.target == Target::Legacy) {
        settings.direction = ConversionDirection::UnicodeToLegacy;
    } else {
        return usage("a document converts only --from legacy --to unicode or --from unicode --to legacy");
    }
    std::error_code ec;
    // When the output does not exist yet, equivalent fails into ec and returns false, so only an
    // existing file that is the input itself is refused.
    if (std::filesystem::equivalent(*document, *options.output, ec)) {
        report(*options.output + ": this is the input document; write the conversion to another file");
        return 1;
    }
    // A given font list replaces the one the settings start with; for UnicodeToLegacy, the font
    // option is then put in front of that list.
    if (!options.legacyFonts.empty()) {
        settings.legacyFonts.clear();
        for (const std::string& f : options.legacyFonts) settings.legacyFonts << QString::fromStdString(f);
    }
    if (options.font) {
        if (settings.direction == ConversionDirection::LegacyToUnicode) {
            settings.unicodeFont = QString::fromStdString(*options.font);
        } else {
            settings.legacyFonts.prepend(QString::fromStdString(*options.font));
        }
    }
    settings.odiaDigits = options.odiaDigits;
    if (settings.direction == ConversionDirection::LegacyToUnicode) settings.judge = lexiconJudge(options);

    const std::optional<QByteArray> input = readAll(*document);
    if (!input) {
        report("cannot read " + *document);
        return 1;
    }
    const DocumentConversionResult result = convertDocument(*input, settings);
    if (!result.ok) {
        report(*document + ": " + result.error.toStdString() + "; nothing written");
        return 1;
    }
    std::string error;
    // The summary is reported only after the output is written; a write failure leaves it unsaid.
    if (!writeAtomically(*options.output, result.bytes, error)) {
        report(error);
        return 1;
    }
    const QString summary = result.report.summary();
    for (const QString& line : summary.split(u'\n', Qt::SkipEmptyParts)) report(*document + ": " + line.toStdString());
    // A failing report file gives 1 even though the converted document has already been written.
    if (options.report && !writeAtomically(*options.report, result.report.tsv(), error)) {
        report(error);
        return 1;
    }
    return 0;
}

}  // namespace tamberlo::cli
