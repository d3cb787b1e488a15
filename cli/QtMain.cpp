// tamberlo-convert-qt: tamberlo-convert with the parts built on Qt, for documents and pages.
// tamberlo-convert starts it for those, with its own arguments.
#include "ConvertCommand.h"
#include "ExportPageTargets.h"
#include "QtParts.h"

int main(int argc, char* argv[]) {
    tamberlo::cli::setPageTargets(tamberlo::cli::exportPageTargets());
    return tamberlo::cli::convertMain(argc, argv, tamberlo::cli::qtParts());
}
