#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// A sound by resource name ("Game/Sounds/click": resources/<name>.wav
// or .ogg), with its length in seconds when known (0 otherwise).
struct AudioClip {
    std::string name;
    float length = 0;

    bool IsValid() const { return !name.empty(); }

    // The clip of a resource, its length read from the file when it is a WAV;
    // a name with no file gives a clip of length 0.
    static AudioClip Load(const std::string& name);
    // The playing time of a PCM WAV file; 0 when it cannot be read.
    static float WavLength(const std::filesystem::path& file);
};

}  // namespace Engine
