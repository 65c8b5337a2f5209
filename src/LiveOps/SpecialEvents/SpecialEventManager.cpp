/*
 * Starts the scene's live events once their dates have loaded and the backend has answered or its
 * waiting time has run out. A start-up pass starts the events that are running, and a second pass
 * follows a late backend answer; the started list keeps an event from being started twice.
 * Starting an event shows its objects, hands it the discount badge if it has candidate discounts,
 * and dresses the HUD if it has a picture. Coroutines then move the seasonal badges into the left
 * column by tweening positions and changing layout padding. Lookups walk specialEvents in order,
 * so the first match wins.
 */
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

#include <algorithm>

#include "Engine/Text/DateText.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Analytics/LocalEvents/SpecialEventSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/Badge.h"
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"

namespace Ondara {

namespace {

// Accepts null, so callers can pass in whatever an unset reference yields.
void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A badge whose row takes no room in the column until its event brings it in.
void ShowWithRow(Engine::GameObject* badge) {
    // The row is switched on before the badge, because a badge under an inactive parent would stay
    // invisible.
    Engine::Transform* row = badge != nullptr ? badge->transform()->parent() : nullptr;
    if (row != nullptr) row->gameObject()->SetActive(true);
    Show(badge, true);
}

// For badges whose layout group sits on the row above them; null when the object, its parent or
// the group is absent, which SnapLayoutGroup accepts.
Engine::LayoutGroup* GroupOnParent(Engine::GameObject* object) {
    Engine::Transform* parent = object != nullptr ? object->transform()->parent() : nullptr;
    return parent != nullptr ? parent->gameObject()->GetComponent<Engine::LayoutGroup>() : nullptr;
}

}  // namespace

void SpecialEventManager::Awake() {
    // The updater captures nothing and looks up Instance on each call, so a call made while no
    // manager or no running event exists does nothing.
    Analytics::SpecialEventSeams::SetActiveEventDiscountsUpdater([] {
        if (Instance == nullptr) return;
        if (SpecialEvent* event = Instance->GetActiveEvent()) event->UpdateDiscountStatus();
    });
}

// An empty updater replaces the one set in Awake, so it does not outlast the manager.
void SpecialEventManager::OnDestroy() { Analytics::SpecialEventSeams::SetActiveEventDiscountsUpdater({}); }

void SpecialEventManager::Start() { StartCoroutine(StartUp()); }

Engine::Coroutine SpecialEventManager::StartUp() {
    // Only the backend has a time limit; the dates are waited for however long they take. With a
    // silent backend, dates that arrive after 3 seconds open the events at 10, and dates that
    // arrive after 14 open them at 14.
    const float since = Engine::Time::time();
    auto ready = Engine::WaitUntil([since] {
        const SpecialEventDateConfigHelper* dates = SpecialEventDateConfigHelper::Instance;
        const bool backend = SpecialEvents::BackendDataLoaded() || Engine::Time::time() - since >= BACKEND_WAIT_SECONDS;
        return backend && dates != nullptr && dates->retrievedData;
    });
    co_await ready;
    // Drawn before any event starts, so the value is settled by the time StartEvent runs.
    ChosenRandomPackageBetweenTwo = Engine::Random::Range(0, 100) >= 50 ? 1 : 0;
    SetLoadingSceneEventDate();
    // Objects of events that are not running are put away first; the running ones show theirs in
    // StartOne.
    for (const auto& event : specialEvents) {
        if (SpecialEvent* e = event.Get(); e != nullptr && !e->IsEventActive()) e->DisableEventObjects();
    }
    StartRunningEvents();
    // The wheel of fortune waits for this flag before it asks for the Christmas event, so it must
    // follow the first pass.
    isInitialize = true;
    // If the backend had answered in time, one pass is enough. Otherwise the wait below has no
    // time limit, and the game goes on meanwhile.
    if (SpecialEvents::BackendDataLoaded()) co_return;
    // The events that wait for the backend open once it has answered.
    auto answered = Engine::WaitUntil([] { return SpecialEvents::BackendDataLoaded(); });
    co_await answered;
    // Stored again so that an end date that changed during the wait reaches the loading screen.
    SetLoadingSceneEventDate();
    StartRunningEvents();
}

bool SpecialEventManager::StartRunningEvents() {
    bool any = false;
    for (const auto& event : specialEvents) {
        SpecialEvent* e = event.Get();
        if (e == nullptr || !e->IsEventActive()) continue;
        // Compared by object, not by name, so the second pass skips exactly the events the first
        // one started.
        if (std::ranges::any_of(started, [e](const Engine::Ref<SpecialEvent>& s) { return s.Get() == e; })) continue;
        started.emplace_back(e);
        StartOne(*e);
        any = true;
    }
    // The column slides in once, whichever events it shows.
    if (any && !columnSliding) {
        // Each slide checks its own event and ends at once if that is not running, so all three
        // can be started blindly. The wheel's badge is not started here: the Christmas slide
        // starts it when it is done.
        columnSliding = true;
        StartCoroutine(SlideHalloweenBadge());
        StartCoroutine(SlideChristmasBadge());
        StartCoroutine(SlideStarterPacksBadge());
    }
    return any;
}

void SpecialEventManager::StartOne(SpecialEvent& event) {
    event.ActivateEventObjects();
    event.StartEvent();
    // An event without candidate discounts has no badge to show; it leaves the badge to the one that has.
    if (Badge* personal = badge.Get(); personal != nullptr && !event.specialEventDiscountPanels.empty()) {
        personal->activeEvent = &event;
        // An empty sprite leaves the picture the badge already has.
        if (!event.bigBadgeSprite.empty()) {
            if (Engine::Image* big = personal->bigBadgeObject.Get()) big->sprite = event.bigBadgeSprite;
        }
        if (!event.smallBadgeSprite.empty()) {
            if (Engine::Image* small = personal->smallBadgeObject.Get()) small->sprite = event.smallBadgeSprite;
        }
    }
    // DressHud also schedules the after-first-session notifications, so an event without
    // eventSprite skips both here.
    if (!event.eventSprite.empty()) DressHud(event);
}

void SpecialEventManager::DressHud(SpecialEvent& event) {
    for (const auto& image : specialEventUIImages) {
        Engine::Image* picture = image.Get();
        if (picture == nullptr) continue;
        picture->gameObject()->SetActive(true);
        picture->sprite = event.eventSprite;
        Engine::Transform* at = picture->transform();
        const Engine::Vector3 local = at->localPosition();
        // The adjustment is added to the current position, so dressing the HUD twice for one event
        // would shift the pictures twice: from x 10 with an adjustment of 5 to 15, then to 20. The
        // started list prevents that.
        at->SetLocalPosition({local.x + event.eventSpriteAdjustmentX, local.y + event.eventSpriteAdjustmentY, local.z});
    }
    for (const auto& image : specialEventTopBarImages) {
        if (Engine::Image* picture = image.Get()) {
            picture->gameObject()->SetActive(true);
            picture->sprite = event.eventTopBarSprite;
        }
    }
    for (const auto& image : specialEventBottomImages) {
        if (Engine::Image* picture = image.Get()) {
            picture->gameObject()->SetActive(true);
            picture->sprite = event.eventBottomSprite;
        }
    }
    event.ScheduleAfterFirstSessionNotifications();
}

void SpecialEventManager::SetLoadingSceneEventDate() {
    const SpecialEvent* christmas = GetEvent("Christmas");
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    // Without the event or the store, the date saved earlier stays as it is.
    if (christmas == nullptr || store == nullptr) return;
    store->Set(Storage::LocalData::LoadingSceneEventDate, Engine::Text::FormatInvariantDate(christmas->EventEndDate()));
}

SpecialEvent* SpecialEventManager::GetActiveEvent() const {
    for (const auto& event : specialEvents) {
        if (SpecialEvent* e = event.Get(); e != nullptr && e->IsEventActive()) return e;
    }
    return nullptr;
}

SpecialEvent* SpecialEventManager::GetEvent(const std::string& eventName) const {
    for (const auto& event : specialEvents) {
        if (SpecialEvent* e = event.Get(); e != nullptr && e->EventName == eventName) return e;
    }
    return nullptr;
}

std::optional<SpecialEventsView::EventAstronaut> SpecialEventManager::ActiveEventAstronaut() const {
    for (const auto& event : specialEvents) {
        const SpecialEvent* e = event.Get();
        // This can be a later event than GetActiveEvent returns: a running event without an
        // astronaut template is passed over.
        if (e != nullptr && e->IsEventActive() && e->customAstronautTemplate) {
            return EventAstronaut{e->customAstronautTemplate, e->customAstronautSpawnChance};
        }
    }
    return std::nullopt;
}

bool SpecialEventManager::IsEventActive(const std::string& eventName) const {
    const SpecialEvent* event = GetEvent(eventName);
    return event != nullptr && event->IsEventActive();
}

void SpecialEventManager::SnapLayoutGroup(Engine::LayoutGroup* verticalLayoutGroup, float leftPadding) {
    if (verticalLayoutGroup == nullptr) return;
    verticalLayoutGroup->padding.left = leftPadding;
    // The inner group is rebuilt before the column, so the column is laid out around the new
    // padding.
    verticalLayoutGroup->Rebuild();
    if (Engine::LayoutGroup* column = UILeftVerticalLayoutGroup.Get()) column->Rebuild();
}

void SpecialEventManager::RefreshEventBadgesPosition() {
    for (const auto& event : specialEvents) {
        const SpecialEvent* e = event.Get();
        if (e == nullptr || !e->IsEventActive()) continue;
        if (Engine::LayoutGroup* column = UILeftVerticalLayoutGroup.Get()) column->Rebuild();
    }
}

// The negative padding put back here is the value a later slide counts up from.
void SpecialEventManager::HideHalloweenBadge() {
    Engine::GameObject* halloween = halloweenBadgeDisplay ? halloweenBadgeDisplay->gameObject() : nullptr;
    Show(halloween, false);
    if (Engine::LayoutGroup* group = GroupOnParent(halloween)) group->padding.left = HALLOWEEN_HIDDEN_PADDING;
}

void SpecialEventManager::HideChristmasBadge() {
    ChristmasBadgeDisplay* display = christmasBadgeDisplay.Get();
    if (display == nullptr) return;
    Show(display->christmasTimerBadge.Get(), false);
    // The Christmas layout group sits on the display object itself, unlike those of the Halloween
    // and wheel badges, which sit on the parent.
    if (auto* group = display->gameObject()->GetComponent<Engine::LayoutGroup>()) group->padding.left = CHRISTMAS_HIDDEN_PADDING;
}

void SpecialEventManager::HideWheelOfFortuneBadge() {
    Show(wheelOfFortuneBadge.Get(), false);
    if (Engine::LayoutGroup* group = GroupOnParent(wheelOfFortuneBadge.Get())) group->padding.left = WHEEL_HIDDEN_PADDING;
}

void SpecialEventManager::HideStarterPacksBadge() {
    IAP::SpecialPacksBadgeDisplay* packs = specialPacksBadgeDisplay.Get();
    if (packs == nullptr) return;
    Show(packs->specialPacksNotifyBadge.Get(), false);
    if (auto* group = packs->gameObject()->GetComponent<Engine::LayoutGroup>()) group->padding.left = STARTER_PACKS_HIDDEN_PADDING;
}

Engine::Coroutine SpecialEventManager::SlideX(Engine::GameObject* object, float x) {
    if (object != nullptr) Engine::Tweens::AnchorPosX(Engine::RectTransform::Of(object), x, SLIDE_SECONDS)->SetEase(Engine::Ease::IN_OUT_EXPO);
    // The wait is as long as the tween, so the caller resumes when the object has arrived. A null
    // object still costs the full wait, which keeps the order of a longer sequence in time.
    auto wait = Engine::WaitForSeconds(SLIDE_SECONDS);
    co_await wait;
}

Engine::Coroutine SpecialEventManager::SlideHalloweenBadge() {
    const SpecialEvent* halloween = GetEvent("Halloween");
    Engine::GameObject* badge = halloweenBadgeDisplay ? halloweenBadgeDisplay->gameObject() : nullptr;
    if (halloween == nullptr || !halloween->IsEventActive() || badge == nullptr) co_return;
    ShowWithRow(badge);
    Engine::LayoutGroup* group = GroupOnParent(badge);
    // Without a layout group the badge is simply shown and the loop is skipped.
    float padding = group != nullptr ? group->padding.left : 0;
    // Twenty units a frame until it is in place.
    while (group != nullptr && padding < 0) {
        auto frame = Engine::WaitForSeconds(Engine::Time::deltaTime());
        co_await frame;
        // The cap stops the last step from overshooting: from -250, twelve steps reach -10 and the
        // thirteenth gives 0 instead of 10.
        padding = std::min(padding + 20, 0.0f);
        SnapLayoutGroup(group, padding);
    }
}

// Plays in sequence: the notice slides in for 1 second, stays for 2.5 and slides out for 1, then
// the timer slides in for 1. The wheel's badge therefore starts about 5.5 seconds after this
// coroutine does.
Engine::Coroutine SpecialEventManager::SlideChristmasBadge() {
    const SpecialEvent* christmas = GetEvent("Christmas");
    ChristmasBadgeDisplay* display = christmasBadgeDisplay.Get();
    if (christmas == nullptr || !christmas->IsEventActive() || display == nullptr) co_return;
    auto* group = display->gameObject()->GetComponent<Engine::LayoutGroup>();
    Engine::GameObject* notify = display->christmasNotifyBadge.Get();
    Show(notify, true);
    auto in = SlideX(notify, ChristmasBadgeDisplay::NOTIFY_SHOWN_X);
    co_await std::move(in);
    SnapLayoutGroup(group, -50);
    auto read = Engine::WaitForSeconds(2.5f);
    co_await read;
    auto out = SlideX(notify, ChristmasBadgeDisplay::NOTIFY_GONE_X);
    co_await std::move(out);
    Show(notify, false);
    Engine::GameObject* timer = display->christmasTimerBadge.Get();
    Show(timer, true);
    // The notice had opened the row to -50; the row closes again here and opens fully once the
    // timer badge is in place.
    SnapLayoutGroup(group, CHRISTMAS_HIDDEN_PADDING);
    auto timerIn = SlideX(timer, ChristmasBadgeDisplay::TIMER_SHOWN_X);
    co_await std::move(timerIn);
    SnapLayoutGroup(group, 0);
    StartCoroutine(SlideWheelOfFortuneBadge());
}

Engine::Coroutine SpecialEventManager::SlideWheelOfFortuneBadge() {
    const SpecialEvent* christmas = GetEvent("Christmas");
    // Checked again because the event may have ended while the Christmas badge was sliding.
    if (christmas == nullptr || !christmas->IsEventActive()) co_return;
    Engine::GameObject* wheel = wheelOfFortuneBadge.Get();
    ShowWithRow(wheel);
    auto in = SlideX(wheel, WHEEL_SHOWN_X);
    co_await std::move(in);
    SnapLayoutGroup(GroupOnParent(wheel), 0);
}

Engine::Coroutine SpecialEventManager::SlideStarterPacksBadge() {
    const SpecialEvent* packsEvent = GetEvent(IAP::SpecialPacksBadgeDisplay::EVENT_NAME);
    IAP::SpecialPacksBadgeDisplay* packs = specialPacksBadgeDisplay.Get();
    if (packsEvent == nullptr || !packsEvent->IsEventActive() || packs == nullptr) co_return;
    // Kept as a reference across the wait and asked again afterwards, since the display may be
    // gone by the time the badge has arrived.
    Engine::Ref<IAP::SpecialPacksBadgeDisplay> display(packs);
    Engine::GameObject* badge = packs->specialPacksNotifyBadge.Get();
    Show(badge, true);
    auto in = SlideX(badge, STARTER_PACKS_SHOWN_X);
    co_await std::move(in);
    if (IAP::SpecialPacksBadgeDisplay* shown = display.Get()) {
        shown->PlayBadgeAnimation();
        SnapLayoutGroup(shown->gameObject()->GetComponent<Engine::LayoutGroup>(), 0);
    }
}

}  // namespace Ondara
