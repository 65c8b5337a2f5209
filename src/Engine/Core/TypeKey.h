#pragma once

namespace Engine {

namespace Detail {
template <typename T>
inline constexpr char typeKeyObject = 0;
}  // namespace Detail

// One address per type: a key that hot lookups compare as a pointer, where
// std::type_index may compare type names.
template <typename T>
constexpr const void* TypeKey() {
    return &Detail::typeKeyObject<T>;
}

}  // namespace Engine
