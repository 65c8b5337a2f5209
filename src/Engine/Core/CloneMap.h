#pragma once

#include <type_traits>
#include <unordered_map>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Transform;

// During Instantiate: maps each object of the original hierarchy to its copy,
// so a cloned component can point its references at the copy's own children
// (Behaviour::OnCloned). Objects outside the original map to themselves.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { map[original] = clone; }

    template <typename T>
    T* Map(T* original) const {
        if (original == nullptr) return nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
            auto* mapped = Map(original->gameObject());
            return mapped->transform();
        } else {
            auto found = map.find(original);
            return found == map.end() ? original : static_cast<T*>(found->second);
        }
    }
    template <typename T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> map;
};

}  // namespace Engine
