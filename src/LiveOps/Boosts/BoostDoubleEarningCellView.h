#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Boosts/BoostCellData.h"
#include "LiveOps/Boosts/BoostCellView.h"
#include "LiveOps/Boosts/DoubleEarningStatus.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Ondara::Boosts {

// The boost panel's first row: the ad-paid double earning, its time left and cap.
class BoostDoubleEarningCellView : public Panels::Boost::View::BoostCellView {
public:
    DoubleEarningStatus status;
    Engine::Ref<Engine::Image> iconImage;
    // Shown while a gem reward waits to be collected.
    Engine::Ref<Engine::GameObject> collectButton;
    Engine::Ref<Engine::UIText> collectText;
    BoostDoubleEarningCellData data;

    void SetData(const BoostDoubleEarningCellData& row);
    void RefreshCellView() override;
    void WatchAd();
    void Collect();

protected:
    void OnEnable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Coroutine RefreshEverySecond();
};

}  // namespace Ondara::Boosts
