#pragma once

namespace Engine {

// The global audio switch: while paused every source of the runtime's
// backend holds its sound (a full-screen video plays over the game); each
// source's own mute and volume are left as they are.
class AudioListener {
public:
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace Engine
