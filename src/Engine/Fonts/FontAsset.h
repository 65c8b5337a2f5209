#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// A font the renderer can draw with: a face of a font file, and the fonts it
// falls back to, in order, for a character it lacks.
struct FontAsset {
    std::string name;
    std::filesystem::path file;
    int faceIndex = 0;  // within a font collection (.ttc)
    std::vector<const FontAsset*> fallbackFontAssetTable;
};

}  // namespace Engine
