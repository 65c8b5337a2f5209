#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Ondara::Network::Helpers {

enum class StoredKeyType : std::int32_t { INT = 0, FLOAT = 1, STRING = 2 };

struct StoredKeyHelper {
    // The descriptor of one persisted value. Value equality over all three fields:
    // the same text with other flags is another member of a set.
    struct StoredKey {
        std::string Key;
        bool IsSaved = false;
        StoredKeyType KeyType = StoredKeyType::INT;

        bool operator==(const StoredKey&) const = default;
    };
};

using StoredKey = StoredKeyHelper::StoredKey;

struct StoredKeyHash {
    std::size_t operator()(const StoredKey& key) const noexcept {
        const std::size_t keyHash = std::hash<std::string>{}(key.Key);
        const std::size_t savedHash = key.IsSaved ? 1 : 0;
        return ((keyHash * 397) ^ savedHash) * 397 ^ static_cast<std::size_t>(key.KeyType);
    }
};

}  // namespace Ondara::Network::Helpers

namespace Ondara::Storage {
using Network::Helpers::StoredKey;
using Network::Helpers::StoredKeyHash;
using Network::Helpers::StoredKeyType;
}  // namespace Ondara::Storage
