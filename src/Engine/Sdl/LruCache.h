#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine::Sdl {

// A map that keeps at most `capacity` entries and drops the least recently
// used one to make room; values are destroyed when dropped.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity(capacity == 0 ? 1 : capacity) {}

    // The value for key, now the most recent; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (auto found = index.find(key); found != index.end()) {
            entries.erase(found->second);
            index.erase(found);
        }
        while (index.size() >= capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        entries.emplace_front(key, std::move(value));
        index.emplace(key, entries.begin());
        return entries.front().second;
    }

    std::size_t size() const { return index.size(); }
    void Clear() {
        index.clear();
        entries.clear();
    }

private:
    using Entry = std::pair<Key, Value>;
    std::size_t capacity;
    std::list<Entry> entries;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

}  // namespace Engine::Sdl
