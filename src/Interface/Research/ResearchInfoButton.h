#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara {

class ResearchCellView;

// A research row's info button: opens the shared info popup about the row's
// item. Copies of the row template keep their own row.
class ResearchInfoButton : public Engine::Button {
public:
    Engine::Ref<ResearchCellView> view;

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
