#include "Engine/Net/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace Engine {

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void HttpHeaders::Set(std::string name, std::string value) {
    Remove(name);
    lines.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) { lines.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(lines, [&](const Entry& line) { return NameEquals(line.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : lines) {
        if (NameEquals(key, name)) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
