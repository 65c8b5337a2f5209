#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One row of prefs(key, type, value) as it was stored.
struct SalvagedRow {
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    std::string key;
    int type = 0;
    Value value;
};

// The rows of a damaged preferences file that still read. SQLite stops at the
// first damaged page of a table and the system's library has no recovery, so
// the file is read page by page in SQLite's published file format: the pages
// as of the last commit (the file, then the committed frames of its WAL
// journal), and every leaf page of a table whose cells are rows of three
// columns that fit the prefs table. A damaged page costs only its own rows;
// a row too long for one page is lost with it. Later pages win for a key.
std::vector<SalvagedRow> SalvagePreferencesRows(const std::filesystem::path& file);

}  // namespace Engine
