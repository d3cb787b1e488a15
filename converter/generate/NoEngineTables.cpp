// The generator's own engine has no generated tables: it builds them.
#include "EngineTables.h"

namespace tamberlo {

std::span<const unsigned char> generatedEngineTables() { return {}; }

}  // namespace tamberlo
