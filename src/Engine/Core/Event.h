#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A listener's place on an event: it leaves the event when the handle goes out
// of scope or is reset, and does nothing when the event has gone first. A copy
// holds no subscription (a cloned component subscribes for itself).
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other) Reset();
        return *this;
    }
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }

    void Reset() {
        if (auto leave = std::exchange(cancel, nullptr)) leave();
    }
    bool active() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

// A multicast callback list. Listeners run in the order they were added; a
// listener may add or remove listeners while the event is being raised (the
// change takes effect from the next Invoke). A copy of an event has the same
// listeners, kept apart from the original's.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    Event() = default;
    Event(const Event& other) : state(std::make_shared<State>(*other.state)) {}
    Event& operator=(const Event& other) {
        if (this != &other) state = std::make_shared<State>(*other.state);
        return *this;
    }
    // A move keeps the listeners and their handles; the moved-from event is empty.
    Event(Event&& other) : state(std::exchange(other.state, std::make_shared<State>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) state = std::exchange(other.state, std::make_shared<State>());
        return *this;
    }

    ListenerId AddListener(Listener listener) {
        state->listeners.emplace_back(++state->lastId, std::move(listener));
        return state->lastId;
    }
    // The listener stays until the returned handle goes.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const ListenerId id = AddListener(std::move(listener));
        return Subscription([weak = std::weak_ptr<State>(state), id] {
            if (const auto alive = weak.lock()) alive->Remove(id);
        });
    }
    void RemoveListener(ListenerId id) { state->Remove(id); }
    void RemoveAllListeners() { state->listeners.clear(); }
    std::size_t listenerCount() const { return state->listeners.size(); }

    void Invoke(Args... args) const {
        if (state->listeners.empty()) return;
        const auto snapshot = state->listeners;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    struct State {
        std::vector<std::pair<ListenerId, Listener>> listeners;
        ListenerId lastId = 0;
        void Remove(ListenerId id) {
            std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
