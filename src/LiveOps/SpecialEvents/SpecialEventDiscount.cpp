/*
 * Answers from the cache, from the stored choice or from the rule, in that order of precedence,
 * and leaves the cache equal to the answer.
 */
#include "LiveOps/SpecialEvents/SpecialEventDiscount.h"

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

bool SpecialEventDiscount::CheckDiscountCondition(bool updateCache, const std::optional<Storage::StoredKey>& chosenDiscountKey) {
    if (!updateCache) return discountConditionCache;
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (!chosenDiscountKey || store == nullptr) return discountConditionCache = false;
    // With pack_a stored, a candidate for pack_b answers false even if its own rule would hold.
    if (store->HasData(*chosenDiscountKey)) return discountConditionCache = store->GetString(*chosenDiscountKey) == specialItemStoreKey;
    discountConditionCache = specialEventDiscountCondition == nullptr || specialEventDiscountCondition->CheckDiscountCondition();
    if (!discountConditionCache) return false;
    store->Set(*chosenDiscountKey, specialItemStoreKey);
    return true;
}

}  // namespace Ondara
