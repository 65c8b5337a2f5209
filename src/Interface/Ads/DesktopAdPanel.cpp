/*
 * Plays the local rewarded video as an in-game scene with a climbing rocket, a countdown, a
 * progress bar and a close button. Build makes the screen hidden and registers the panel as
 * presenter; Present stores the video and shows the screen, and Update redraws from the video's
 * remaining time until Dismiss clears the pointer. The close button goes to the video and does not
 * hide the screen itself; hiding is the work of Dismiss. OnDestroy ends a running video and
 * unregisters the panel.
 */
#include "Interface/Ads/DesktopAdPanel.h"

#include <cmath>
#include <utility>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

// Over everything, the busy overlay included: the video has the whole screen.
constexpr int AD_SORTING_ORDER = 150;

const Engine::Color BACKDROP = Engine::Color::FromBytes(8, 10, 24);
const Engine::Color SKY = Engine::Color::FromBytes(40, 24, 90);

}  // namespace

DesktopAdPanel* DesktopAdPanel::Build() {
    auto* canvas = MakeCanvas("DesktopAdCanvas", AD_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = canvas->gameObject()->AddComponent<DesktopAdPanel>();
    auto* screen = MakeStretched("AdScreen", canvas);
    AddImage(screen, BACKDROP);
    // Only this child is switched on and off; Present and Dismiss leave the canvas object that
    // carries the panel component alone.
    panel->screen = screen->gameObject();

    // The "video": a rocket climbing over a purple sky toward a gem.
    auto* stage = MakeBox("Stage", screen, 0, 120, 960, 1100);
    AddImage(stage, SKY, 48, false);
    for (const auto& [x, y] : {std::pair{-380.0f, 300.0f}, {-150.0f, 120.0f}, {330.0f, -60.0f}, {-330.0f, 40.0f},
                               {120.0f, -420.0f}, {390.0f, -350.0f}}) {
        AddImage(MakeBox("Star", stage, x, y, 14, 14), Engine::Color::FromBytes(255, 255, 255, 180), 7, false);
    }
    Icon("Planet", stage, HudIcons::PLANET, -260, -330, 300);
    Icon("Gem", stage, HudIcons::GEM, 250, 200, 180);
    panel->rocket = Icon("Rocket", stage, HudIcons::ROCKET, 0, -300, 240)->gameObject();
    KeyLabel("Headline", stage, "ad_headline", 0, 460, 880, 110, 56, HudIcons::TEXT,
          TextAlign::CENTER, true);

    auto* tag = Pill("AdTag", screen, -440, 880, 140, 70, HudIcons::ACCENT);
    KeyLabel("Label", tag, "ad_tag", 0, 0, 120, 60, 36, Engine::Color::FromBytes(20, 24, 44),
          TextAlign::CENTER, true);
    panel->countdownText = Label("Countdown", screen, "", 0, -620, 900, 90, 48, HudIcons::TEXT, TextAlign::CENTER, true);
    panel->progress = ProgressBar("Progress", screen, 0, -710, 900, 28, HudIcons::ACCENT);

    auto* close = MakeBox("CloseButton", screen, 440, 880, 110, 110);
    AddImage(close, Engine::Color::FromBytes(255, 255, 255, 60), 55);
    Label("Cross", close, "X", 0, 0, 90, 90, 56, HudIcons::TEXT, TextAlign::CENTER, true);
    // The tap holds a Ref rather than the raw pointer, so a tap after the panel is gone does
    // nothing.
    Engine::Ref<DesktopAdPanel> target(panel);
    TapButton(close, [target] {
        if (DesktopAdPanel* ad = target.Get()) ad->Close();
    });
    panel->closeButton = close->gameObject();
    screen->gameObject()->SetActive(false);

    // With another kind of service in use the cast gives null, and the panel is built but not
    // registered.
    if (auto* local = dynamic_cast<Services::LocalRewardedVideoService*>(RewardedAdManager::RequireService())) {
        local->SetPresenter(panel);
    }
    return panel;
}

void DesktopAdPanel::Present(Services::LocalRewardedVideoService& video) {
    shown = &video;
    // The time left at the start counts as the full length; the floor of 0.001 keeps Update from
    // dividing by zero.
    videoSeconds = std::max(video.RemainingSeconds(), 0.001);
    if (Engine::GameObject* object = screen.Get()) object->SetActive(true);
    // Fills in text, bar and rocket at once, so the screen does not come up with the last state of
    // an earlier video.
    Update();
}

void DesktopAdPanel::Dismiss() {
    shown = nullptr;
    if (Engine::GameObject* object = screen.Get()) object->SetActive(false);
}

void DesktopAdPanel::Close() {
    if (shown != nullptr) shown->Close();
}

void DesktopAdPanel::Update() {
    if (shown == nullptr) return;
    const double remaining = shown->RemainingSeconds();
    // For a 5-second video with 1.2 seconds left, played is 0.76: the bar stands at 76, the rocket
    // at about 126, and the countdown rounds up to 2.
    const double played = 1 - remaining / videoSeconds;
    if (Engine::UIText* text = countdownText.Get()) {
        text->text = shown->IsRewardEarned()
                         ? LocalizationFacade::GetText("ad_reward_earned")
                         : LocalizationFacade::GetText("ad_reward_in") + " " + std::to_string(static_cast<int>(std::ceil(remaining)));
    }
    if (Engine::Slider* bar = progress.Get()) bar->SetValue(static_cast<float>(played * 100));
    if (Engine::GameObject* object = rocket.Get()) {
        Engine::RectTransform::Of(object)->SetAnchoredPosition({0, static_cast<float>(-300 + 560 * played)});
    }
}

void DesktopAdPanel::OnDestroy() {
    // The scene goes while a video plays: it ends unwatched rather than with nobody to close it.
    auto* local = dynamic_cast<Services::LocalRewardedVideoService*>(RewardedAdManager::Service());
    // A panel that is no longer the presenter must not unregister the one that took its place.
    if (local == nullptr || local->currentPresenter() != this) return;
    if (shown != nullptr) local->Close();
    // Cleared last: the video is closed while this panel is still its presenter, and afterwards
    // the service is not left pointing at a destroyed panel.
    local->SetPresenter(nullptr);
}

}  // namespace Ondara
