#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

// A band of light that sweeps across the graphic drawn before it on the same
// object, clipped to that graphic's (rounded) rectangle. effectFactor is the
// sweep's progress: at 0 the band lies just before the rectangle, at 1 just
// past it, so neither shows anything. The player, when playing, runs the
// sweep over its duration after an initial delay and, looping, again after
// each loop delay.
class ShineEffect : public Graphic {
public:
    float effectFactor = 0;
    float width = 0.25f;     // the band's width, a share of the sweep's span
    float rotation = 135;    // degrees: the band's direction
    float softness = 1;      // 0 hard edges, 1 fading from the middle
    float brightness = 0.2f;  // the band's opacity at the edges of its core
    float gloss = 0.2f;       // the middle line's extra opacity, a share of brightness

    struct Player {
        bool play = false;
        bool loop = false;
        float duration = 1;
        float initialDelay = 0;
        float loopDelay = 0;
        bool ignoreTimeScale = false;  // true: sweeps on while the game is paused
    } effectPlayer;

    ShineEffect() { raycastTarget = false; }

    // Starts the player's sweep over from the beginning.
    void Play(bool loop);
    void Stop();
    // Seconds since the player started (its delays included).
    double playerTime() const { return elapsed; }

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;

protected:
    void Update() override;

private:
    double elapsed = 0;
};

}  // namespace Engine
