// tamberlo-convert-qt: tamberlo-convert with the parts built on Qt, for documents and pages.
// tamberlo-convert starts it for those, with its own arguments.
#include "ConvertCommand.h"
#include "QtParts.h"

int main(int argc, char* argv[]) {
    return tamberlo::cli::convertMain(argc, argv, tamberlo::cli::qtParts());
}
