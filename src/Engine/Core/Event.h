#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback list. Listeners run in the order they were added; a
// listener may add or remove listeners while the event is being raised (the
// change takes effect from the next Invoke).
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t listenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId lastId = 0;
};

}  // namespace Engine
