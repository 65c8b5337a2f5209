#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Ondara::Extensions {

class GeneralExtensions {
public:
    // Debug text: the object as indented JSON (any type nlohmann-json can write).
    template <class T>
    static std::string Dump(const T& value) {
        return nlohmann::json(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace Ondara::Extensions
