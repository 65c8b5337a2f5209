#pragma once

#include "Economy/KeyStore.h"

namespace Ondara::Research {

// The level keys of a research kind's items: each key is the item's name, an
// INT, kept across planet changes when saved.
template <typename Tiers, typename NameOf>
void RegisterLevelKeys(Tiers& tiers, bool saved, NameOf nameOf) {
    auto& store = KeyStore();
    for (auto& tier : tiers) {
        for (auto& item : tier.tierSpec) {
            item->StoredKey = {nameOf(*item), saved, Storage::StoredKeyType::INT};
            store.AddStoredKey(item->StoredKey);
        }
    }
}

// Every item's level from its key, held to the item's range.
template <typename Tiers>
void LoadLevels(Tiers& tiers) {
    auto& store = KeyStore();
    for (auto& tier : tiers) {
        for (auto& item : tier.tierSpec) item->currentResearchNum = item->ClampLevel(store.GetInt(item->StoredKey));
    }
}

}  // namespace Ondara::Research
