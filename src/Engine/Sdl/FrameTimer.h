#pragma once

namespace Engine::Sdl {

// The clock the frame loop paces itself by; tests step a fake one.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    virtual double NowSeconds() = 0;
    virtual void SleepSeconds(double seconds) = 0;
};

// SDL's high-resolution counter and SDL_Delay.
class SdlFrameTimer final : public FrameTimer {
public:
    double NowSeconds() override;
    void SleepSeconds(double seconds) override;
};

}  // namespace Engine::Sdl
