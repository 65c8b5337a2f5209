#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Built-in text resources, named by path without extension and with '/' as
// separator ("Game/Levels/first" finds Game/Levels/first.yaml, .txt or
// .json). They are looked up in resources/ beside the executable first, so an
// installed binary works, then in the source tree's resources/ folder.
class Resources {
public:
    static constexpr const char* EXTENSIONS[] = {".yaml", ".txt", ".json"};

    // nullopt when no such resource exists or the path is not a plain relative
    // path (absolute, empty, or with a ".." component).
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::string> LoadText(const std::vector<std::filesystem::path>& roots, const std::string& path);

    // The first root/path+extension that is a regular file, roots outer, extensions
    // inner; for binary resources (images, sounds) named the same way.
    static std::optional<std::filesystem::path> FindFile(const std::vector<std::filesystem::path>& roots,
                                                         const std::string& path,
                                                         std::span<const char* const> extensions);

    static std::vector<std::filesystem::path> DefaultRoots();
    static bool IsSafePath(const std::string& path);
};

}  // namespace Engine
