#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Image.h"
#include "Services/Review/StoreReviewService.h"

namespace Ondara {

// The rate-us panel: five stars and the rate, later and never buttons. A
// rating of four or five stars goes on to the store's review flow; rating or
// declining for good ends the question for ever. Shown by the planet pass to
// the third planet, the panel's buttons also carry the held planet change on.
class RateUsScp : public Engine::Behaviour {
public:
    Engine::DateTime savedTime;
    bool displayable = false;
    std::shared_ptr<Services::StoreReviewService> _reviewManager;
    std::optional<Services::ReviewInfo> _playReviewInfo;
    std::vector<Engine::Ref<Engine::Image>> rateButtons;
    std::string activeButtonSprite;
    std::string disabledButtonSprite;
    bool canRate = false;

    void ClickStar(int starId);
    void RateUS();
    void RateUSNextLevel();
    void RemindMeLater();
    void RemindMeLaterNextLevel();
    void NeverShow();
    void NeverShowNextLevel();

    // The review service of this runtime; none set: the desktop's, which opens the store page.
    static void UseReviewService(std::shared_ptr<Services::StoreReviewService> service);
    static std::shared_ptr<Services::StoreReviewService> ReviewService();

protected:
    void Start() override;

private:
    static bool ShownByPlanetPass();
    void Decided();
    static void ContinuePlanetChange();
    Engine::Task<void> ReviewFlow();
};

}  // namespace Ondara
