/*
 * Turns a short resource name into the contents of a file. The name is checked first, then the
 * roots are tried in order with each extension, and the first regular file found is read whole. A
 * refused name and a name that matches nothing both give nullopt.
 */
#include "Engine/Platform/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

bool Resources::IsSafePath(const std::string& path) {
    // A backslash is a separator on some platforms, and a zero byte would end the name early in a
    // system call.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    // Compared by whole component, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    std::error_code error;
    // A Linux path; where it cannot be read, the built-in folder is the sole root.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) roots.push_back(executable.parent_path() / "resources");
    roots.emplace_back(BUILT_IN_RESOURCE_DIR);
    return roots;
}

std::optional<std::string> Resources::LoadText(const std::string& path) { return LoadText(DefaultRoots(), path); }

std::optional<std::filesystem::path> Resources::FindFile(const std::vector<std::filesystem::path>& roots,
                                                        const std::string& path,
                                                        std::span<const char* const> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    for (const auto& root : roots) {
        for (const char* extension : extensions) {
            // Joined as strings, so "map.v2" becomes "map.v2.yaml" and keeps its own dot.
            std::filesystem::path file = root / (path + extension);
            std::error_code error;
            // With an error_code, a root that is missing or unreadable counts as no match instead
            // of throwing.
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::vector<std::filesystem::path>& roots,
                                               const std::string& path) {
    const std::optional<std::filesystem::path> file = FindFile(roots, path, EXTENSIONS);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // Editors on other systems like to start files with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace Engine
