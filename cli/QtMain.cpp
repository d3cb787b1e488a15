// tamberlo-convert-qt: tamberlo-convert with the parts built on Qt, for documents and pages.
// tamberlo-convert starts it for those, with its own arguments.
#include "ConvertCommand.h"
#include "ExportPageTargets.h"
#include "HandOver.h"
#include "ProgramFolder.h"
#include "QtParts.h"

int main(int argc, char* argv[]) {
    // What tamberlo-convert finds beside it (the lexicon) is found from its folder, not from ours.
    tamberlo::cli::setProgramFolder(tamberlo::cli::converterFolder(tamberlo::cli::programFolder()));
    tamberlo::cli::setPageTargets(tamberlo::cli::exportPageTargets());
    return tamberlo::cli::convertMain(argc, argv, tamberlo::cli::qtParts());
}
