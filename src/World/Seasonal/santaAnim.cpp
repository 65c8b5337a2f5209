/*
 * Plays a gift sequence in per-frame steps, reading its stage from the second hand's height and
 * scale instead of a counter. While perm is on, Update raises the hands, then shrinks them, then
 * calls GiveGifts. That clears perm and schedules ResetAnim, which restores the looks and puts the
 * hands back low and full-sized, so switching perm on again replays the sequence.
 */
#include "World/Seasonal/santaAnim.h"

#include "Engine/Core/Transform.h"
#include "Engine/World/MeshRenderer.h"

namespace Ondara {

namespace {

using Engine::Vector3;

constexpr float HANDS_RAISED_Y = -95;
constexpr float HANDS_LOWERED_Y = -200;
constexpr float SQUEEZED_SCALE = 2.5f;
constexpr float SQUEEZE_STEP = 0.01f;

Engine::Transform* At(const std::vector<Engine::Ref<Engine::GameObject>>& list, std::size_t i) {
    return i < list.size() && list[i] ? list[i]->transform() : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void santaAnim::Update() {
    if (!perm) return;
    Engine::Transform* h1 = At(handList, 0);
    Engine::Transform* h2 = At(handList, 1);
    if (h1 == nullptr || h2 == nullptr) return;
    // The second hand's height decides for the whole list. A frame moves each hand 2 units along
    // its own up axis, so an unrotated one needs 53 frames from -200 to -95.
    if (h2->localPosition().y < HANDS_RAISED_Y) {
        for (const auto& hand : handList) {
            if (hand) hand->transform()->SetLocalPosition(hand->transform()->localPosition() + hand->transform()->localRotation() * Vector3(0, 2, 0));
        }
        return;
    }
    if (h2->localScale().x > SQUEEZED_SCALE) {
        // The first hand is mirrored (x is -3 after a reset), so its x must grow towards zero
        // while y and z shrink. Going from 3 to 2.5 takes about 50 frames.
        h1->SetLocalScale(h1->localScale() + Vector3(SQUEEZE_STEP, -SQUEEZE_STEP, -SQUEEZE_STEP));
        h2->SetLocalScale(h2->localScale() - Vector3::one() * SQUEEZE_STEP);
        return;
    }
    GiveGifts();
}

void santaAnim::GiveGifts() {
    for (const Object* parent : {&santaParent, &carParent}) {
        if (!prefGem || !*parent) continue;
        Engine::GameObject* gem = Engine::Instantiate(prefGem.Get(), (*parent)->transform());
        // Local values are set after parenting, so the gem sits at its parent's origin whatever
        // placement the prefab carries.
        gem->transform()->SetLocalPosition(Vector3::zero());
        gem->transform()->SetLocalScale(Vector3::one());
        gem->transform()->SetLocalEulerAngles({-30, 0, 0});
        gem->SetActive(true);
    }
    Show(santaGlow, true);
    Show(carGlow, true);
    for (const auto& object : disableObjs) Show(object, false);
    for (const char* part : {"leg1", "leg2", "arm1", "arm2", "backpack", "body"}) Dress(part, defaultMat);
    // Cleared before the wait, so Update hands out no further gems while the reset is pending.
    perm = false;
    Invoke([this] { ResetAnim(); }, RESET_DELAY);
}

void santaAnim::ResetAnim() {
    Show(santaGlow, false);
    Show(carGlow, false);
    for (const auto& object : disableObjs) Show(object, true);
    for (const char* part : {"leg1", "leg2", "arm1", "arm2"}) Dress(part, legarmMat);
    Dress("backpack", packpackMat);
    Dress("body", bodyMat);
    Engine::Transform* h1 = At(handList, 0);
    Engine::Transform* h2 = At(handList, 1);
    for (const auto& hand : handList) {
        if (!hand) continue;
        if (h1 != nullptr) h1->SetLocalScale({-3, 3, 3});
        if (h2 != nullptr) h2->SetLocalScale({3, 3, 3});
        const Vector3 at = hand->transform()->localPosition();
        // x and z are kept; the low y makes the raising stage run again next time.
        hand->transform()->SetLocalPosition({at.x, HANDS_LOWERED_Y, at.z});
    }
}

// Changes direct children with exactly this name; a null material leaves the present one in place.
void santaAnim::Dress(const char* part, const std::shared_ptr<Engine::Material>& material) const {
    if (!astroParent || !material) return;
    for (Engine::Transform* child : astroParent->transform()->GetChildren()) {
        if (child->gameObject()->name() != part) continue;
        if (auto* renderer = child->gameObject()->GetComponent<Engine::MeshRenderer>()) renderer->material = material;
    }
}

}  // namespace Ondara
