/*
 * Plays gems flying into the collector's icon. ReceivedGem queues a hidden gem, and Update drives
 * the rest: it eases the icon down to its open place, lets MoveGems draw the gems up, and once the
 * list is empty waits and eases the icon back. The gem list and ufoBankAnimSitu decide which of
 * these runs in a frame. The icon's parts are found by child index, so the order of its children
 * must stay as it is.
 */
#include "LiveOps/Rewards/UfoBankAnim.h"

#include <algorithm>
#include <cmath>

#include "Economy/Stats/MoneyString.h"
#include "Engine/Core/Transform.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/UfoBank.h"

namespace Ondara {

namespace {

using Engine::Vector3;

// In the gem layer's own units. Gems start between x -9 and 33, whose middle is 12, so they close
// in on this point from both sides.
const Vector3 GEM_AIM{12, 40, 0};
// A gem lands within this distance, not on the aim itself, because a pull by a fraction of the
// remaining way only creeps closer. One rising at x 12 lands at about y 10.
constexpr float GEM_REACHED = 30;

void EaseScale(Engine::Transform* place, float target, float factor) {
    if (place == nullptr) return;
    const Vector3 scale = place->localScale();
    place->SetLocalScale(scale + (Vector3(target, target, target) - scale) * factor);
}

void Pop(Engine::Transform* place, float scale) {
    if (place != nullptr) place->SetLocalScale({scale, scale, scale});
}

Engine::Transform* PlaceOf(const Engine::Ref<Engine::GameObject>& object) {
    return object ? object->transform() : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Gems(double amount) { return MoneyString::Instance().Format(amount, UI::Helpers::NumberFormatType::TYPE_4); }

}  // namespace

void UfoBankAnim::ReceivedGem(double magnitude) {
    Engine::Transform* layer = transform()->GetChild(1);
    if (!gemPref || layer == nullptr) return;
    Engine::GameObject* gem = Engine::Instantiate(gemPref.Get(), layer);
    Engine::Transform* place = gem->transform();
    place->SetLocalRotation(Engine::Quaternion::identity());
    place->SetLocalScale({0.2f, 0.2f, 0.2f});
    place->SetLocalPosition({static_cast<float>(Engine::Random::Range(-9, 33)), -34, 0});
    // Stays hidden until MoveGems runs, so it does not show while the icon is still opening.
    gem->SetActive(false);
    gemList.push_back({Engine::Ref<Engine::GameObject>(gem), magnitude});
    incoming += magnitude;
    RedrawTexts();
}

void UfoBankAnim::Update() {
    const float dt = Engine::Time::deltaTime();
    // Capped at 1 so that a long frame stops at the target: 0.02 s closes 0.2 of the gap, while
    // 0.3 s would give 3 and overshoot.
    const float ease = std::clamp(dt * 10, 0.0f, 1.0f);
    Engine::Transform* icon = transform();
    EaseScale(icon->GetChild(0), 1, ease);
    // The picture a landing gem pops settles back with the rest.
    EaseScale(icon->GetChild(2), 1, ease);
    EaseScale(PlaceOf(textObj), 1, ease);

    const Vector3 at = icon->localPosition();
    if (!gemList.empty() && ufoBankAnimSitu != UfoBankAnimSitu::open) {
        timer1 = 0;
        // Easing nears the place without reaching it, so the last 0.05 is snapped. The snap also
        // sets the exact scale that the equality test before MoveGems needs.
        if (std::fabs(at.y - OPEN_Y) <= 0.05f) {
            icon->SetLocalPosition({0, OPEN_Y, 0});
            Pop(icon, OPEN_SCALE);
            Show(gemText, true);
            ufoBankAnimSitu = UfoBankAnimSitu::open;
        } else {
            icon->SetLocalPosition({at.x, at.y + (OPEN_Y - at.y) * ease, at.z});
            EaseScale(icon, OPEN_SCALE, ease);
            ufoBankAnimSitu = UfoBankAnimSitu::opening;
        }
    }
    if (gemList.empty() && ufoBankAnimSitu != UfoBankAnimSitu::stay) {
        timer1 += dt;
        if (timer1 >= 0.5f) {
            if (std::fabs(at.y) <= 0.05f) {
                icon->SetLocalPosition(Vector3::zero());
                Pop(icon, 1);
                ufoBankAnimSitu = UfoBankAnimSitu::stay;
                // Cleared only at full rest, so a gem that arrives while the icon is closing adds
                // to the same "+N".
                incoming = 0;
            } else {
                icon->SetLocalPosition({at.x, at.y - at.y * ease, at.z});
                EaseScale(icon, 1, ease);
                Show(gemText, false);
                ufoBankAnimSitu = UfoBankAnimSitu::closing;
            }
        }
    }
    if (icon->localScale().x == OPEN_SCALE && ufoBankAnimSitu == UfoBankAnimSitu::open) MoveGems(dt);
    RedrawTexts();
}

void UfoBankAnim::MoveGems(float dt) {
    // Drops models whose object is gone. The list becoming empty is what lets Update start closing
    // the icon.
    std::erase_if(gemList, [](const GemModel& model) { return !model.gem; });
    const float pull = std::clamp(dt * 5, 0.0f, 1.0f);
    for (GemModel& model : gemList) {
        if (model.landed) continue;  // gone at the frame's end
        Engine::Transform* place = model.gem->transform();
        model.gem->SetActive(true);
        const Vector3 at = place->localPosition();
        if (Vector3::Distance(at, GEM_AIM) > GEM_REACHED) {
            place->SetLocalPosition(at + (GEM_AIM - at) * pull);
        } else {
            Pop(transform()->GetChild(2), 1.3f);
            Pop(PlaceOf(textObj), 1.2f);
            Engine::Destroy(model.gem.Get());
            model.landed = true;
        }
    }
}

void UfoBankAnim::RedrawTexts() {
    double flying = 0;
    for (const GemModel& model : gemList) {
        // With 50 in the bank and two gems of 5 in flight, the count reads 40, then 45, then 50.
        if (model.gem && !model.landed) flying += model.magnitude;
    }
    // The count takes each gem's share as it lands, so it rises with the pops.
    const double count = UfoBank::Instance != nullptr ? std::max(0.0, UfoBank::Instance->gatheredGem - flying) : 0;
    if (countText && count != shownCount) {
        countText->text = Gems(count);
        shownCount = count;
    }
    if (gainText && incoming != shownIncoming) {
        gainText->text = Engine::Text::Concat({"+", Gems(incoming)});
        shownIncoming = incoming;
    }
}

}  // namespace Ondara
