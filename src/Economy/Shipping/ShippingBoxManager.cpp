/*
 * Runs a conveyor of reusable boxes along a list of waypoints. Each update first moves the boxes
 * at the current speed, then adjusts the speed, so a change shows in the next update. A launch
 * timer takes an idle box or creates one, and a box that reaches the last point returns to the
 * start as idle. deactiveBoxNum has to match the number of idle entries in OnTheWayList, because
 * it decides whether a new box is created.
 */
#include "Economy/Shipping/ShippingBoxManager.h"

#include <algorithm>

#include "Economy/Views/BuildingPathView.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void ShippingBoxManager::FastenOr(int isFast) {
    // Values outside the range go to the nearest state, so 7 means stable and -1 slowing.
    speedSituation = static_cast<SpeedSitu>(std::clamp(isFast, 0, 2));
}

void ShippingBoxManager::Start() {
    // The conveyor's points come from the waypoint holder among its children.
    if (const auto* holder = GetComponentInChildren<BuildingPathView>(true)) {
        // Cleared only when a holder is found; otherwise the points already set stay in use.
        WayPoints.clear();
        for (const auto& point : holder->houseWaypoints) {
            if (point) WayPoints.emplace_back(point->gameObject());
        }
    }
}

void ShippingBoxManager::OnDestroy() {
    // Another conveyor may have been enabled since, and its registration must survive.
    if (activeInstance == this) activeInstance = nullptr;
}

void ShippingBoxManager::Update() {
    // Damage freezes the boxes, the launch timer and any speed change in progress.
    if (isDamaged) return;
    if (isWorking) MoveBoxes();
    switch (speedSituation) {
        case SpeedSitu::fasting:
            isWorking = true;
            // The step applies per update, so going from 0 to full speed takes about 50 updates.
            speed += SPEED_STEP;
            if (speed > MAX_SPEED) {
                speed = MAX_SPEED;
                speedSituation = SpeedSitu::stable;
            }
            break;
        case SpeedSitu::slowing:
            speed -= SPEED_STEP;
            if (speed < 0) {
                isWorking = false;
                speed = 0;
                speedSituation = SpeedSitu::stable;
            }
            break;
        case SpeedSitu::stable: break;
    }
}

// Needs a valid first waypoint, which MoveBoxes checks before the call.
void ShippingBoxManager::LaunchBox() {
    const Engine::Vector3 start = WayPoints.front()->transform()->position();
    if (deactiveBoxNum == 0 && BoxPref) {
        Engine::GameObject* box = Engine::Instantiate(BoxPref.Get(), transform());
        box->SetActive(true);
        box->transform()->SetPosition(start);
        box->transform()->SetRotation(Engine::Quaternion::identity());
        // The new box enters as idle, so the loop below launches it like a reused one and the idle
        // count returns to 0.
        OnTheWayList.push_back({box, 1, false});
        ++deactiveBoxNum;
    }
    for (auto& box : OnTheWayList) {
        if (box.isActive) continue;
        if (box.boxObj) box.boxObj->transform()->SetPosition(start);
        box.isActive = true;
        box.aimIndex = 1;
        --deactiveBoxNum;
        break;
    }
}

void ShippingBoxManager::MoveBoxes() {
    if (WayPoints.empty() || !WayPoints.front()) return;
    const float dt = Engine::Time::deltaTime();
    // The timer runs with the belt: at speed 5 an interval of 2 lasts 0.4 seconds, which keeps the
    // box spacing similar at other speeds.
    timer -= dt * speed;
    if (timer < 0) {
        timer = BOX_INTERVAL;
        LaunchBox();
    }
    const int last = static_cast<int>(WayPoints.size()) - 1;
    for (auto& box : OnTheWayList) {
        Engine::GameObject* object = box.boxObj.Get();
        if (object == nullptr) continue;
        // Keeps the index valid if the waypoint list is shorter than when the box was launched.
        const int aim = std::clamp(box.aimIndex, 0, last);
        if (!WayPoints[static_cast<std::size_t>(aim)]) continue;
        Engine::Transform* place = object->transform();
        const Engine::Vector3 target = WayPoints[static_cast<std::size_t>(aim)]->transform()->position();
        if (Engine::Vector3::Distance(place->position(), target) > ARRIVAL_DISTANCE) {
            if (box.isActive) place->SetPosition(Engine::Mathf::MoveTowards(place->position(), target, speed * dt));
            continue;
        }
        if (aim >= last) {
            place->SetPosition(WayPoints.front()->transform()->position());
            // Counts only a box that was still running, so an idle one isn't added twice.
            if (box.isActive) ++deactiveBoxNum;
            box.isActive = false;
            continue;
        }
        box.aimIndex = aim + 1;
        // Heads for the next point in the same update, so the box doesn't pause at a corner.
        if (box.isActive && WayPoints[static_cast<std::size_t>(box.aimIndex)]) {
            const Engine::Vector3 next = WayPoints[static_cast<std::size_t>(box.aimIndex)]->transform()->position();
            place->SetPosition(Engine::Mathf::MoveTowards(place->position(), next, speed * dt));
        }
    }
}

}  // namespace Ondara
