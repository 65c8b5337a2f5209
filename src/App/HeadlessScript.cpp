/*
 * Turns the texts of --at into timed steps and plays them into the engine as simulated time
 * reaches them. Parse makes one step, Add files it in time order, and RunDue, called before a
 * frame, takes at most one step a call. A tap spans two calls, joined by releasePending and the
 * remembered point. An away step moves the clock it is handed, so the absence is felt only by code
 * that reads that same clock.
 */
#include "App/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include "App/QuitSignals.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputState.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara::App {

namespace {

constexpr const char* PREFIX = "[Ondara] ";
// Beyond any absence the game measures (its longest storage is hours).
constexpr double MAX_AWAY_SECONDS = 365.0 * 24 * 60 * 60;

// The end check refuses trailing text, so "5s" fails although 5 was read. NaN fails the range
// comparisons and infinity the upper bound. A value out of range has already been written to
// seconds, so use it only when this returns true.
bool ReadSeconds(std::string_view text, double& seconds) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return ec == std::errc() && end == text.data() + text.size() && seconds >= 0 && seconds <= MAX_AWAY_SECONDS;
}

// Depth first, a parent before its children. An inactive object ends the search of its whole
// subtree, and among active objects of the same name the first in child order wins.
Engine::GameObject* FindActive(Engine::Transform* place, const std::string& name) {
    Engine::GameObject* object = place->gameObject();
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (int i = 0; i < place->childCount(); ++i) {
        if (Engine::GameObject* found = FindActive(place->GetChild(i), name)) return found;
    }
    return nullptr;
}

Engine::GameObject* FindActive(Engine::Runtime& runtime, const std::string& name) {
    for (Engine::GameObject* root : runtime.objects().RootObjects()) {
        if (Engine::GameObject* found = FindActive(root->transform(), name)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<HeadlessScript::Step> HeadlessScript::Parse(std::string_view text, std::string& error) {
    // Set up front so that each early return carries it; success clears it at the end.
    error = "--at needs SECONDS:tap:NAME, SECONDS:away:SECONDS or SECONDS:hold, not " + std::string(text);
    // Only the first colon splits off the time, so "2:tap:A:B" is a tap at 2 on the object "A:B".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Step step;
    if (!ReadSeconds(text.substr(0, colon), step.at)) return std::nullopt;
    const std::string_view action = text.substr(colon + 1);
    if (action == "hold") {
        step.kind = Kind::HOLD;
    } else if (action.substr(0, 4) == "tap:" && action.size() > 4) {
        step.kind = Kind::TAP;
        step.name = std::string(action.substr(4));
    } else if (action.substr(0, 5) == "away:" && ReadSeconds(action.substr(5), step.seconds)) {
        step.kind = Kind::AWAY;
    } else {
        // Besides unknown actions, "tap:" without a name and "away:" with a bad number end here.
        return std::nullopt;
    }
    error.clear();
    return step;
}

void HeadlessScript::Add(Step step) {
    // upper_bound places a step after those of equal time, so ties run in the order they were
    // added. Add before the run starts: next is an index, and an insert ahead of it would bring a
    // played step round again.
    const auto at = std::upper_bound(steps.begin(), steps.end(), step.at, [](double value, const Step& s) { return value < s.at; });
    steps.insert(at, std::move(step));
}

void HeadlessScript::RunDue(Engine::Runtime& runtime, AwayClockSource& clock, double now) {
    Engine::InputState& input = Engine::InputState::Of(runtime);
    if (releasePending) {
        input.FeedMouseUp({releaseX, releaseY});
        releasePending = false;
        return;  // one step a frame, so a tap's press and release land in their own frames
    }
    if (next >= steps.size() || steps[next].at > now) return;
    // The step is used up before it acts, so a tap whose target is missing is logged and not tried
    // again.
    const Step& step = steps[next++];
    switch (step.kind) {
        case Kind::TAP: {
            Engine::GameObject* target = FindActive(runtime, step.name);
            const auto* rect = target != nullptr ? target->GetComponent<Engine::RectTransform>() : nullptr;
            if (rect == nullptr) {
                Engine::Log::Warning(std::string(PREFIX) + "Script: no active object " + step.name + " to tap");
                return;
            }
            const Engine::ScreenRect screen = rect->screenRect();
            // Kept in members so that the release lands where the press did, even if the object
            // moves in between. With x 100 and w 50 the point is at 125.
            releaseX = screen.x + screen.w / 2;
            releaseY = screen.y + screen.h / 2;
            input.FeedMouseDown({releaseX, releaseY});
            releasePending = true;
            Engine::Log::Info(std::string(PREFIX) + "Script: tap " + step.name);
            break;
        }
        case Kind::AWAY:
            Engine::Log::Info(std::string(PREFIX) + "Script: away for " + Engine::Text::ToInvariantString(step.seconds) + " s");
            // As a phone leaves and comes back: pause and focus lost, then resume and focus.
            runtime.SendApplicationPause(true);
            runtime.SendApplicationFocus(false);
            // Moved between pause and resume, so that pause handlers still read the time of
            // leaving and resume handlers the time of return. The sum builds up: away 60 and later
            // 30 leaves the clock 90 ahead.
            clock.awaySeconds += step.seconds;
            runtime.SendApplicationPause(false);
            runtime.SendApplicationFocus(true);
            break;
        case Kind::HOLD:
            // The wait blocks inside this call, so the caller's frame loop stands still. It ends
            // through the flag that QuitSignals::Install arranges to be set.
            Engine::Log::Info(std::string(PREFIX) + "Script: holding");
            while (!QuitSignals::Received()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            break;
    }
}

}  // namespace Ondara::App
