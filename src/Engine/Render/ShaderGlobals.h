#pragma once

#include <string>

namespace Engine {

struct ShaderVector {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const ShaderVector&) const = default;
};

// Values every surface can read while it is drawn, by property id, kept by
// the current runtime. The time vector "_Time" is always there: (t / 20, t,
// 2t, 3t), t the seconds since the scene loaded.
class Shader {
public:
    static constexpr const char* TIME = "_Time";

    static int PropertyToID(const std::string& name);
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(int id, ShaderVector value);
    // 0 / a zero vector for a property never set; a float read of a vector gives its x.
    static float GetGlobalFloat(int id);
    static ShaderVector GetGlobalVector(int id);
};

}  // namespace Engine
