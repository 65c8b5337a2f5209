#pragma once

#include <string>

namespace Engine {

// A loaded scene as seen by code: its build index and name. Each load gets a
// new handle, so a reloaded scene is a different Scene.
struct Scene {
    int buildIndex = -1;
    std::string name;
    int handle = 0;

    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& other) const { return handle == other.handle; }

    static constexpr int DONT_DESTROY_ON_LOAD_HANDLE = -1;
};

}  // namespace Engine
