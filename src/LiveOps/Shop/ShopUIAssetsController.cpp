/*
 * Runs the supplied template maker once at start and then records whether the full set exists.
 */
#include "LiveOps/Shop/ShopUIAssetsController.h"

#include <exception>

#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "LiveOps/Shop/ItemBoxView.h"

namespace Ondara::Shop {

void ShopUIAssetsController::Start() {
    if (!loadTemplates) return;
    try {
        loadTemplates(*this);
    } catch (const std::exception& failure) {
        Engine::Log::Error(Engine::Text::Concat({"[ShopUIAssetsController] The shop templates could not be made: ", failure.what()}));
        return;
    }
    // One missing template is enough to keep this false. It is set only after the maker returns,
    // so an exception leaves the flag as it was.
    IsInitialized = DailyDiscountTemplate && DailyRewardTemplate && EventOfferTemplate && GemOffersTemplate && GemVaultTemplate &&
                    PremiumMembershipTemplate && AdvancedSolarPanelTemplate && MeteorTurretTemplate && ItemBoxView && GemItemBoxView;
}

}  // namespace Ondara::Shop
