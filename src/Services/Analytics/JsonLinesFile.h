#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json_fwd.hpp>

namespace Services {

// Appends one JSON document per line to a file, opened on the first line.
// Never throws: a line that cannot be written is lost, and the first failure
// is logged once (analytics must not break the game).
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path);

    void Append(const nlohmann::ordered_json& line) noexcept;

    // Builds the line and appends it; a failure while building loses the line only.
    template <class Build>
    void Write(Build&& build) noexcept {
        try {
            Append(build());
        } catch (...) {
        }
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::ofstream stream;
    bool failureReported = false;
};

}  // namespace Services
