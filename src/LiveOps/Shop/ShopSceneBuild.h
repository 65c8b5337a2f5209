#pragma once

namespace Ondara::Shop {

// Adds the shop to the game scene being built: the document holder, the
// templates (once per run), the catalogue, the shop screen with its buttons,
// and the HUD's ways into it.
void AddShopToGameScene();

}  // namespace Ondara::Shop
