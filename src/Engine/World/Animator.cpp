/*
 * Steps a state machine by time: Advance moves the clock of the current state, fires the events
 * the clock has crossed, then takes at most one transition, whose target Play starts from time 0.
 * FireEvents works on half-open intervals, so consecutive steps share a boundary without firing an
 * event twice. States are looked up by name on each use, and the first of several with the same
 * name wins.
 */
#include "Engine/World/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Time.h"

namespace Engine {

void Animator::AddState(State state) {
    states.push_back(std::move(state));
    // The first state added becomes current. Its name is read from the vector because the argument
    // has been moved from.
    if (current.empty()) current = states.back().name;
}

void Animator::Play(const std::string& stateName) {
    if (Find(stateName) == nullptr) return;
    current = stateName;
    clock = 0;
    // The interval (-1, 0] makes events placed at time 0 fire on entry.
    FireEvents(-1, 0);
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

float Animator::normalizedTime() const {
    const State* state = Find(current);
    // A state without length reads 0, which also avoids dividing by zero.
    return state != nullptr && state->length > 0 ? clock / state->length : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = bools.find(name);
    return found != bools.end() && found->second;
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = ints.find(name);
    return found != ints.end() ? found->second : 0;
}

bool Animator::Holds(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != current) return false;
    // Without this, a from-any transition on a lasting bool would restart its own target at every
    // step.
    if (transition.from.empty() && transition.to == current) return false;
    if (transition.atEnd && normalizedTime() < 1) return false;
    for (const Condition& c : transition.conditions) {
        switch (c.kind) {
            case Condition::Kind::TRIGGER:
                if (!triggers.contains(c.parameter)) return false;
                break;
            case Condition::Kind::BOOL:
                if (GetBool(c.parameter) != c.boolValue) return false;
                break;
            case Condition::Kind::INT_EQUALS:
                if (GetInteger(c.parameter) != c.intValue) return false;
                break;
            case Condition::Kind::INT_GREATER:
                if (GetInteger(c.parameter) <= c.intValue) return false;
                break;
            case Condition::Kind::INT_LESS:
                if (GetInteger(c.parameter) >= c.intValue) return false;
                break;
        }
    }
    return true;
}

// Fires the current state's events in (from, to], in looped time.
void Animator::FireEvents(float from, float to) {
    if (!onEvent) return;
    const State* state = Find(current);
    if (state == nullptr) return;
    for (const TimedEvent& event : events) {
        if (event.state != current) continue;
        int passes = 0;
        if (state->loop && state->length > 0) {
            // The event comes at time + k x length for k = 0, 1, ...
            const auto lastPass = [&](float t) {
                return t >= event.time ? static_cast<int>(std::floor((t - event.time) / state->length)) : -1;
            };
            // With length 2 and an event at 0.5, a step from 1.9 to 2.6 gives passes 1 - 0 = 1; a
            // long step can fire it several times.
            passes = lastPass(to) - lastPass(from);
        } else {
            passes = event.time > from && event.time <= to ? 1 : 0;
        }
        for (int i = 0; i < passes; ++i) onEvent(event.name);
    }
}

void Animator::Advance(float seconds) {
    const State* state = Find(current);
    if (state == nullptr) return;
    const float before = clock;
    clock += seconds;
    // Stopping exactly at the length lets normalizedTime reach 1 for atEnd and keeps an event at
    // the very end from firing again.
    if (!state->loop && clock > state->length) clock = state->length;
    FireEvents(before, clock);
    // Order of adding is priority. Only the transition taken uses up its triggers; others stay set
    // until a later step needs them.
    for (const Transition& transition : transitions) {
        if (!Holds(transition)) continue;
        for (const Condition& c : transition.conditions) {
            if (c.kind == Condition::Kind::TRIGGER) triggers.erase(c.parameter);
        }
        Play(transition.to);
        break;
    }
}

void Animator::Update() { Advance(Time::deltaTime() * speed); }

}  // namespace Engine
