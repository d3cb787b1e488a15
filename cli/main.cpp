// tamberlo-convert: converts Roman phonetic Odia files and pipes into the legacy font's codes.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ConvertCommand.h"

int main(int argc, char* argv[]) {
    try {
        return tamberlo::cli::runConvert(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamberlo-convert: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tamberlo-convert: unexpected error\n");
    }
    return 1;
}
