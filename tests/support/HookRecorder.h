#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Testing {

// A behaviour that writes each lifecycle hook it receives to a shared log,
// as "<label>.<hook>" (or "<hook>" without a label). Per-frame hooks are
// recorded only when asked, to keep logs short.
class HookRecorder : public Engine::Behaviour {
public:
    HookRecorder(std::vector<std::string>* log, std::string label = "", bool perFrame = true, bool fixed = false)
        : log(log), label(std::move(label)), perFrame(perFrame), fixed(fixed) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (fixed) Write("FixedUpdate");
    }
    void Update() override {
        if (perFrame) Write("Update");
    }
    void LateUpdate() override {
        if (perFrame) Write("LateUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const std::string& hook) { log->push_back(label.empty() ? hook : label + "." + hook); }

private:
    std::vector<std::string>* log;
    std::string label;
    bool perFrame;
    bool fixed;
};

}  // namespace Testing
