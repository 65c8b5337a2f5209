#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Storage/StoredKey.h"
#include "LiveOps/SpecialEvents/SpecialEventDiscountCondition.h"

namespace Ondara {

// One candidate discount of a live event: a discounted product, its panel and
// the rule that decides whether the player is offered it.
struct SpecialEventDiscount {
    std::string specialItemStoreKey;  // also what is stored as the chosen discount
    Engine::Ref<Engine::GameObject> specialEventDiscountPanel;
    Engine::Ref<Engine::UIText> specialEventDiscountText;  // optional price label
    Engine::Ref<Engine::UIText> discountExpireText;        // optional expiry countdown
    std::shared_ptr<const SpecialEventDiscountCondition> specialEventDiscountCondition;  // none: always qualifies
    bool discountConditionCache = false;

    // Without updateCache the last answer. Otherwise, once a discount is stored
    // under chosenDiscountKey only that one answers true; before that the rule
    // decides and a true answer stores this candidate as the choice. Without a
    // key (no event to keep it for) the answer is false.
    bool CheckDiscountCondition(bool updateCache, const std::optional<Storage::StoredKey>& chosenDiscountKey);
};

}  // namespace Ondara
