#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdl {

// Finds the file of a binary resource (an image, a sound) named like the text
// resources: a relative path without extension, tried with each extension in
// each root in turn. Unsafe names (absolute, "..") find nothing.
std::optional<std::filesystem::path> FindResourceFile(const std::vector<std::filesystem::path>& roots,
                                                      const std::string& name,
                                                      std::initializer_list<const char*> extensions);

}  // namespace Engine::Sdl
