/*
 * Builds the column of warning badges at the HUD's left edge and lets the picture on one of them
 * be changed later. A table pairs each warning's name and icon with the method a tap runs; the
 * builder turns every row into a hidden button and hands it to the notification manager's entry of
 * the same name. The reward badge is added apart, as its tap goes to the manager itself. The names
 * also form the path by which a badge is found again, so table, manager and lookup have to agree
 * on them.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/UIFactory.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/WarningNotif.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;

// The name serves both as the object's name and as the key into the manager's list. The closer is
// a member pointer, so it needs a live WarningNotif to run on.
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
    // The icons stack down from the rail's top, 105 units apart; an icon off
    // the rail waits beyond the screen's left edge.
    constexpr float SIZE = 100;
    constexpr float HEIGHT = 900;
    constexpr float OFF_SCREEN = -220;
    // SetRailBadgeIcon finds the rail by this name, so the two strings must change together.
    auto* rail = MakeBox("NotificationRail", hud.hudCanvas, -470, 120, SIZE, HEIGHT);
    hud.rail = rail;
    NotifManager* notifications = NotifManager::Instance;
    // Half the rail less half an icon: (900 - 100) / 2 = 400, which puts the top icon's upper edge
    // level with the rail's.
    const Engine::Vector2 top{0, (HEIGHT - SIZE) / 2};
    if (notifications != nullptr) {
        notifications->targetPos = top;
        notifications->beginPos = {OFF_SCREEN, top.y};
    }
    const auto addIcon = [&](const char* name, const char* sprite, std::function<void()> tap) {
        auto* button = MakeBox(name, rail, OFF_SCREEN, top.y, SIZE, SIZE);
        AddImage(button, HudIcons::PANEL, 26);
        Icon("Icon", button, sprite, 0, 0, 64);
        Icon("Alert", button, HudIcons::BADGE, 34, 34, 38);
        TapButton(button, std::move(tap));
        button->gameObject()->SetActive(false);
        // Without a manager the badges are still built, but they stay hidden and unlinked.
        if (notifications == nullptr) return;
        for (auto& model : notifications->notificationList) {
            if (model.name == name) model.notifObj = button->gameObject();
        }
    };
    // The taps outlive this call, so they hold the handle by value and ask it for the object each
    // time; once that is gone, a tap does nothing.
    Engine::Ref<WarningNotif> target(&warnings);
    for (const RailBadge& badge : Badges()) {
        auto close = badge.close;
        addIcon(badge.name, badge.icon, [target, close] {
            if (WarningNotif* notif = target.Get()) (notif->*close)();
        });
    }
    addIcon(NotifManager::REWARD_ICON, HudIcons::VIDEO, [] {
        if (NotifManager::Instance != nullptr) NotifManager::Instance->NotifRewardButton();
    });
}

void SetRailBadgeIcon(const std::string& badge, const std::string& sprite) {
    const MainUIController* frame = MainUIController::Instance;
    Engine::GameObject* hud = frame != nullptr ? frame->hudUi.Get() : nullptr;
    // For "turret" the path is "NotificationRail/turret/Icon", searched from the HUD object, so
    // the rail has to sit directly below it. A missing link at any step yields null and the call
    // ends without effect.
    Engine::Transform* icon = hud != nullptr ? hud->transform()->Find("NotificationRail/" + badge + "/Icon") : nullptr;
    Engine::Image* image = icon != nullptr ? icon->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (image != nullptr) image->sprite = sprite;
}

}  // namespace Ondara
