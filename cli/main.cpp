// tamberlo-convert: converts Roman phonetic Odia files and pipes into the legacy font's codes.
// Plain C++: documents and pages are handed to tamberlo-convert-qt (see HandOver.h).
#include "ConvertCommand.h"
#include "HandOver.h"

int main(int argc, char* argv[]) {
    return tamberlo::cli::convertMain(argc, argv, tamberlo::cli::handOverParts(argv));
}
