#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

// Keeps its rectangle as tall as another (by default the first child of otherParent).
class RectTransformHeightMatcher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> otherParent;
    Engine::Ref<Engine::RectTransform> other;

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

// Follows another object as if it were its child, without being one: the
// first child of fakeParent, bound on the first frame.
class PositionYMatcher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> fakeParent;
    Engine::Ref<Engine::Transform> parent;
    Engine::Vector3 pos;

    void Startt();

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
