#pragma once

namespace Ondara::Shop {

class ShopUIAssetsController;

// Makes the shop's ten templates under the assets controller's object, laid
// out in the HUD's 1080-wide units.
void BuildShopTemplates(ShopUIAssetsController& assets);

// The shop list's width and the cells' common parts.
inline constexpr float SHOP_CELL_WIDTH = 1000;

}  // namespace Ondara::Shop
