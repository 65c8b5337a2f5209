#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/ParticleEmitter.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Snowman {

// The Christmas snowman: built in four stages, one per rewarded ad, in the
// colony; the fourth opens a chest of gems. It places the model, shows the
// built parts, runs the stage panel, takes the ad's reward, brings the camera
// to the snowman after each stage and pays the chest, while the Christmas
// discount runs.
class SnowmanManager : public Engine::SceneSingleton<SnowmanManager> {
public:
    static constexpr int STAGE_COUNT = 4;
    static constexpr const char* PANEL_NAME = "snowmanpanel";

    struct Stages {
        int stageID = 0;
        Engine::Ref<Engine::Image> stageBackground;
        Engine::Ref<Engine::Image> stageHighlightedBackground;
        Engine::Ref<Engine::Image> stageIcon;
        std::string stageActiveIcon;
        std::string stageDisabledIcon;
    };

    Engine::Ref<Engine::GameObject> snowmanTemplate;
    Engine::Ref<Engine::GameObject> snowman;
    Engine::Ref<Engine::GameObject> snowmanLevelParent;
    Engine::Ref<Engine::GameObject> snowmanPanel;
    std::string stageActiveBackground;
    std::string stageNextBackground;
    std::string stageDisabledBackground;
    Engine::Ref<Engine::ParticleEmitter> snowmanLevelUpParticleEffect;
    Engine::Ref<Engine::GameObject> backgroundUI;
    Engine::Ref<Engine::GameObject> chestClaimPanel;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Image> adImage;
    std::string adIcon;
    std::string premiumIcon;
    Engine::Ref<Engine::UIText> step1TitleText;
    Engine::Ref<Engine::UIText> step2TitleText;
    Engine::Ref<Engine::UIText> step3TitleText;
    Engine::Ref<Engine::UIText> step4TitleText;
    Engine::Ref<Engine::UIText> chestGemAmountText;
    std::vector<Stages> stagesList;
    int snowmanStageNum = 0;
    double step4GemAmount = 100;
    Engine::DateTime snowmanEndDate;
    bool finishHim = false;

    bool IsSnowmanClickable() const { return snowmanStageNum < STAGE_COUNT; }
    Engine::Coroutine ShowCompletedMessage();
    void SnowmanRewardADTrigger();
    void GiveSnowmanReward();
    void CloseSnowmanPanel();
    void GiveGemReward();

    // This Christmas's keys ("Christmas_<start year>_..."): the built stages,
    // and whether the chest was claimed. None before the event is known.
    std::optional<Storage::StoredKey> StageKey() const;
    std::optional<Storage::StoredKey> ChestClaimedKey() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Coroutine CheckChristmasEventDate();
    bool CheckIsEventActive();
    void SetSnowManComponents();
    void SetSnowmanLevel();
    void UpdatePanelVisuals();
    void UpdateTexts();
    Engine::Coroutine FocusSnowman();
    void OpenClaimPanel();
    // A tap on the snowman: its panel while stages are left, then its unclaimed chest, then the completed message.
    void OnSnowmanTapped();
    bool IsChestClaimed() const;
    std::optional<Storage::StoredKey> EventKey(const char* suffix) const;

    int christmasYear = 0;
};

}  // namespace Ondara::Snowman

namespace Ondara {
using Snowman::SnowmanManager;
}  // namespace Ondara
