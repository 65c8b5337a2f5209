#pragma once

#include <filesystem>

namespace Testing {

// The source tree the tests were built from: resources and golden files are
// read from there. Only SourcePaths.cpp is compiled with its location, so the
// other objects do not depend on where the tree lies and ccache can share them
// between clones.
std::filesystem::path SourceTree();
std::filesystem::path ResourceDir();
std::filesystem::path TestDataDir();

}  // namespace Testing
