#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The tutorial's two questions (Tasks/Tutorial/TutorialManager).
class TutorialView : public Engine::SingletonView<TutorialView> {
public:
    virtual bool IsLockedPhaseOver() const = 0;
    virtual bool IsTutorialFinished() const = 0;

    // For callers that must go on without a tutorial: no manager counts as switched off.
    static bool LockedPhaseOver() { return Instance == nullptr || Instance->IsLockedPhaseOver(); }
    static bool TutorialFinished() { return Instance == nullptr || Instance->IsTutorialFinished(); }
};

}  // namespace Ondara
