#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara {

class ResearchCellView;

// A research row's buy button: buys on press, then, while held, again after
// InitialWait and every ConstantWait after that.
class ResearchButton : public Engine::Button {
public:
    static constexpr float InitialWait = 0.35f;
    static constexpr float ConstantWait = 0.05f;

    Engine::Ref<ResearchCellView> view;
    bool pressingButton = false;
    float timer = 0;
    bool initialWaitCompleted = false;

    void StartUpgrading();
    // The release: ends the hold and runs the full refresh the hold put off.
    void StopUpgrading();
    virtual void TryResearch() = 0;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    virtual void RefreshAfterHold() = 0;
    bool RowCompleted() const;
    // While the developer research switch is on, a purchase takes every level left, free.
    static constexpr int EVERY_LEVEL_LEFT = 1000;
    static bool ResearchCheat();
    // A purchase attempt ran since the press (the refresh is owed).
    bool attemptedSincePress = false;
};

class BasicResearchButton : public ResearchButton {
public:
    void TryResearch() override;

protected:
    void RefreshAfterHold() override;
};

}  // namespace Ondara
