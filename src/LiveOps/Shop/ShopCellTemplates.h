#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/RectTransform.h"
#include "LiveOps/Shop/ShopCellButton.h"

namespace Ondara::Shop {

class ShopUIAssetsController;
class ShopItemCellView;

// Makes the shop's ten templates under the assets controller's object, laid
// out in the HUD's 1080-wide units.
void BuildShopTemplates(ShopUIAssetsController& assets);

// The shop list's width and the cells' common parts.
inline constexpr float SHOP_CELL_WIDTH = 1000;
inline constexpr float SHOP_CELL_HEADER_HEIGHT = 96;

// A cell root of that height with its card and a titled header strip (pivot
// at its top, where jumps bring it), and the view on it.
Engine::RectTransform* MakeCellRoot(const std::string& name, Engine::RectTransform* parent, float height, Engine::Color card,
                                    const char* titleKey);
template <typename View>
View* MakeCell(const std::string& name, Engine::RectTransform* parent, float height, Engine::Color card, const char* titleKey,
               Engine::RectTransform*& root) {
    root = MakeCellRoot(name, parent, height, card, titleKey);
    auto* view = root->gameObject()->AddComponent<View>();
    view->headerRectTransform = Engine::RectTransform::Of(root->transform()->Find("Header")->gameObject());
    return view;
}

// A button on the rectangle that acts on its own copy of the view.
ShopCellButton* BindButton(Engine::RectTransform* rect, Engine::Behaviour* view, ShopCellButton::Action action);

}  // namespace Ondara::Shop
