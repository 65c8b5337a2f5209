/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so its lifetime
 * is that of the object. Copying is barred because two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Testing {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ondara-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the final name can
        // be read from pattern only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which would end the
        // program from a destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& part) const { return folder / part; }

private:
    std::filesystem::path folder;
};

}  // namespace Testing
