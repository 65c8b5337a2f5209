/*
 * Builds the test paths from ONDARA_SOURCE_DIR, a macro the build must define.
 */
#include "support/SourcePaths.h"

namespace Testing {

std::filesystem::path SourceTree() { return ONDARA_SOURCE_DIR; }
std::filesystem::path ResourceDir() { return SourceTree() / "resources"; }
std::filesystem::path TestDataDir() { return SourceTree() / "tests"; }

}  // namespace Testing
