// tamberlo-convert: converts Roman phonetic Odia files and pipes into the legacy font's codes.
// Plain C++: documents and pages are handed to tamberlo-convert-qt (see HandOver.h).
#include "ConvertCommand.h"
#include "HandOver.h"

int main(int argc, char* argv[]) {
    if (tamberlo::cli::namesPageTarget(std::vector<std::string>(argv + 1, argv + argc))) {
        return tamberlo::cli::handOverRun(argv);
    }
    return tamberlo::cli::convertMain(argc, argv, tamberlo::cli::handOverParts(argv));
}
