// generate_engine_tables OUTPUT.cpp: builds the engine's tables the long way, once, at build
// time, and writes them as a C++ source that the engine is linked with (see EngineTables.h).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "clsOriya.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_engine_tables OUTPUT.cpp\n");
        return 2;
    }
    const std::vector<unsigned char> tables = tamberlo::clsOriya::builtTables();
    std::string source =
        "// Generated at build time by generate_engine_tables from the engine's own builders: do not edit.\n"
        "#include \"EngineTables.h\"\n\n"
        "// One string of bytes, longer than the shortest string a compiler must take.\n"
        "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
        "namespace tamberlo {\n\nnamespace {\n\nalignas(16) const char kTables[] =\n";
    // Octal escapes of three digits: no following digit can extend them.
    constexpr std::size_t kPerLine = 32;
    for (std::size_t at = 0; at < tables.size(); at += kPerLine) {
        source += "    \"";
        for (std::size_t k = at; k < tables.size() && k < at + kPerLine; ++k) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", tables[k]);
            source += escape;
        }
        source += "\"\n";
    }
    if (tables.empty()) source += "    \"\"\n";
    source += "    ;\n\n}  // namespace\n\n"
              "std::span<const unsigned char> generatedEngineTables() {\n"
              "    return {reinterpret_cast<const unsigned char*>(kTables), sizeof kTables - 1};\n"
              "}\n\n}  // namespace tamberlo\n";
    // Written whole to a new name and then renamed, so that a failed run leaves no half file.
    const std::string output = argv[1];
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << source;
        if (!out.flush()) {
            std::fprintf(stderr, "generate_engine_tables: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "generate_engine_tables: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
