#pragma once

namespace Ondara::IAP {

// The product manager with its products, event hub and confetti (once per
// app run: they survive scene loads), and the scene's IAPManager and UFOMarket.
void AddPurchasesToGameScene();

}  // namespace Ondara::IAP
