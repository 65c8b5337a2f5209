#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "Interface/Hud/WarningNotif.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;

struct RailBadge {
    const char* name;
    const char* icon;
    void (WarningNotif::*close)();
};

// Every rail badge of the HUD with the closer a tap on it runs.
const std::vector<RailBadge>& Badges() {
    static const std::vector<RailBadge> badges = {
        {"colonywarning", HudIcons::HOUSE, &WarningNotif::ColonyWarningClose},
        {"transportwarning", HudIcons::TRUCK, &WarningNotif::TransportWarningClose},
        {"researchwarning", HudIcons::FLASK, &WarningNotif::ResearchWarningClose},
        {"transitionwarning", HudIcons::PLANET, &WarningNotif::TransitionWarningClose},
        {"prestigewarning", HudIcons::FLASK, &WarningNotif::PrestigeWarningClose},
        {"fastforwardwarning", HudIcons::BOLT, &WarningNotif::FastForwardWarningClose},
        {"doubleearningwarning", HudIcons::COIN, &WarningNotif::DoubleEarningWarningClose},
        {"dailyrewardwarning", HudIcons::GEM, &WarningNotif::DailyRewardWarningClose},
        {"gemcollectorwarning", HudIcons::GEM, &WarningNotif::GemCollectorWarningClose},
        {"gemrewardwarning", HudIcons::GEM, &WarningNotif::GemRewardWarningClose},
        {"gemtutorialwarning", HudIcons::GEM, &WarningNotif::GemTutorialWarningClose},
        {"silotutorialwarning", HudIcons::BOLT, &WarningNotif::SiloTutorialWarningClose},
        {"rateuswarning", HudIcons::TROPHY, &WarningNotif::RateUsWarningClose},
        {"turretnotif", HudIcons::TURRET, &WarningNotif::TurretNotifClose},
        {"turret", HudIcons::TURRET, &WarningNotif::TurretWarningClose},
    };
    return badges;
}

}  // namespace

void BuildNotificationRail(HudScene& hud, WarningNotif& warnings) {
    constexpr float SIZE = 104;
    auto* rail = MakeBox("NotificationRail", hud.hudCanvas, -470, 120, SIZE, 900);
    hud.rail = rail;
    auto* stack = rail->gameObject()->AddComponent<Engine::LayoutGroup>();
    stack->spacing = 14;
    stack->childControlCrossSize = false;
    NotifManager* notifications = NotifManager::Instance;
    Engine::Ref<WarningNotif> target(&warnings);
    for (const RailBadge& badge : Badges()) {
        auto* button = MakeBox(badge.name, rail, 0, 0, SIZE, SIZE);
        AddImage(button, HudIcons::PANEL, 26);
        Icon("Icon", button, badge.icon, 0, 0, 66);
        Icon("Alert", button, HudIcons::BADGE, 36, 36, 40);
        auto close = badge.close;
        TapButton(button, [target, close] {
            if (WarningNotif* notif = target.Get()) (notif->*close)();
        });
        button->gameObject()->SetActive(false);
        if (notifications == nullptr) continue;
        for (auto& model : notifications->notificationList) {
            if (model.name != badge.name) continue;
            model.notifObj = button->gameObject();
            button->gameObject()->SetActive(model.activated);
        }
    }
}

}  // namespace Ondara
