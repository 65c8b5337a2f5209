#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

// A small state machine for animation: named states with a length, moved on
// by transitions whose conditions read triggers, bools and ints, and named
// events fired when a state's clock passes their time. It moves nothing by
// itself; whoever draws or poses the object reads the state and its time.
class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        float length = 1;  // seconds at speed 1
        bool loop = true;
    };
    struct Condition {
        enum class Kind { TRIGGER, BOOL, INT_EQUALS, INT_GREATER, INT_LESS };
        Kind kind = Kind::TRIGGER;
        std::string parameter;
        bool boolValue = true;
        int intValue = 0;
    };
    struct Transition {
        std::string from;  // empty: from any other state
        std::string to;
        std::vector<Condition> conditions;
        bool atEnd = false;  // also waits until the state has played once through
    };
    struct TimedEvent {
        std::string state;
        float time = 0;
        std::string name;
    };

    float speed = 1;
    // Called with the event's name when a state's clock passes its time.
    std::function<void(const std::string&)> onEvent;

    void AddState(State state);
    void AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }
    void AddEvent(TimedEvent event) { events.push_back(std::move(event)); }

    // Jumps to a state from its start; unknown names are ignored.
    void Play(const std::string& stateName);
    const std::string& currentState() const { return current; }
    float stateTime() const { return clock; }
    // Time in the state over its length (grows past 1 for a finished or looped state).
    float normalizedTime() const;

    void SetTrigger(const std::string& name) { triggers[name] = true; }
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints[name] = value; }
    int GetInteger(const std::string& name) const;

    // Advances by seconds (already scaled by speed by the caller or not).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    const State* Find(const std::string& name) const;
    bool Holds(const Transition& transition) const;
    void FireEvents(float from, float to);

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<TimedEvent> events;
    std::map<std::string, bool> triggers;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::string current;
    float clock = 0;
};

}  // namespace Engine
