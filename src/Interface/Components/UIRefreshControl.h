#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/RecycledList.h"

namespace Ondara {

// Pull-to-refresh over a recycled list on the same object: a drag that pulls
// the list's top down by pullDistance and lets go starts a refresh. While
// refreshing the loading picture shows above the first row, which the list
// makes room for; EndRefreshing puts everything back.
class UIRefreshControl : public Engine::Behaviour {
public:
    float pullDistance = 150;
    float loadingHeight = 110;  // the room the loading picture takes at the top
    Engine::Ref<Engine::GameObject> loadingImage;
    Engine::ControlEvent<> onRefresh;

    bool isRefreshing() const { return refreshing; }
    void EndRefreshing();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetTopPadding(float padding);

    Engine::Ref<Engine::RecycledList> list;
    float initialPaddingTop = 0;
    bool pulled = false;
    bool refreshing = false;
};

}  // namespace Ondara
