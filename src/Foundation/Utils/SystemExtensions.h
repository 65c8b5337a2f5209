#pragma once

#include <nlohmann/json.hpp>

namespace Ondara::Extensions {

class SystemExtensions {
public:
    // A deep copy through JSON: only what the type's JSON mapping carries survives.
    template <class T>
    static T DeepClone(const T& value) {
        return nlohmann::json(value).template get<T>();
    }
};

}  // namespace Ondara::Extensions
