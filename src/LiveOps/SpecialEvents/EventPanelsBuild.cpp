/*
 * Builds a purchase panel for each discount of an event. BuildDiscountPanels finds the canvas
 * through a panel that is already registered, and DiscountPanel lays out the badge, pictures,
 * names, expiry line, buy button and close cross from the top down. What a panel shows follows
 * from words in the discount's store key. The panel object and the two texts that change later are
 * written back into the discount, which is how other code reaches them.
 */
#include <string>

#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/SpecialEvents/EventPictures.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara::SpecialEvents {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::RectTransform;
using Engine::TextAlign;

// What a pack holds, as its pictures and names show it.
struct PackLook {
    bool turret;
    bool solar;
};

// Looks for the lower-case words in the key. A key with just "turret" gives the turret alone,
// while a key with neither word is treated as a pack of both, so at least one flag is set in the
// result.
PackLook LookOf(const std::string& storeKey) {
    const bool turret = storeKey.find("turret") != std::string::npos;
    const bool solar = storeKey.find("solar") != std::string::npos;
    return turret || solar ? PackLook{turret, solar} : PackLook{true, true};
}

void PackPictures(RectTransform* root, PackLook look, float y) {
    // With both products the 300-wide disks are centred at -170 and 170, covering -320 to -20 and
    // 20 to 320 with 40 between them. A single disk uses 0 and sits in the middle.
    const float gap = look.turret && look.solar ? 170 : 0;
    if (look.turret) {
        auto* disk = MakeBox("TurretDisk", root, -gap, y, 300, 300);
        AddImage(disk, DISK, 150, false);
        Icon("Turret", disk, EventPictures::TURRET_PACK, 0, 0, 250);
    }
    if (look.solar) {
        auto* disk = MakeBox("SolarDisk", root, gap, y, 300, 300);
        AddImage(disk, DISK, 150, false);
        Icon("Solar", disk, EventPictures::SOLAR_PACK, 0, 0, 250);
    }
}

void PackNames(RectTransform* root, PackLook look, float y) {
    if (look.turret && look.solar) {
        KeyLabel("TurretName", root, "turret_name", 0, y + 40, 800, 64, 44, HudIcons::TEXT, TextAlign::CENTER, true);
        Label("Plus", root, "+", 0, y - 10, 100, 44, 40, HudIcons::GOLD, TextAlign::CENTER, true);
        KeyLabel("SolarName", root, "ufostore_advancedsolarpanels", 0, y - 60, 800, 64, 44, HudIcons::TEXT, TextAlign::CENTER, true);
        return;
    }
    // Relies on LookOf setting at least one flag; whatever is not a turret is named as the solar
    // panel.
    KeyLabel("PackName", root, look.turret ? "turret_name" : "ufostore_advancedsolarpanels", 0, y, 800, 70, 50, HudIcons::TEXT,
             TextAlign::CENTER, true);
}

void DiscountPanel(SpecialEvent& event, SpecialEventDiscount& discount, const char* headerKey, RectTransform* canvas) {
    RectTransform* panel = AddPanelObject(event.EventName + " discount " + discount.specialItemStoreKey, canvas);
    const PanelContent content = PanelContentRoot(panel, "DiscountContent");
    RectTransform* root = content.root;
    // Heights are measured down from the top edge, so the layout keeps its distances when the
    // content height differs.
    const float top = content.height / 2;
    const PackLook look = LookOf(discount.specialItemStoreKey);

    Icon("EventBadge", root, EventPictures::SmallBadge(event.EventName), 0, top - 130, 180);
    // Without a header key its space stays empty; the parts below keep their places.
    if (headerKey != nullptr) KeyLabel("Header", root, headerKey, 0, top - 290, 900, 90, 58, HudIcons::ACCENT, TextAlign::CENTER, true);
    KeyLabel("Body", root, "specialevent_panel_body", 0, top - 390, 860, 100, 36, SOFT_TEXT, TextAlign::CENTER);
    PackPictures(root, look, top - 640);
    PackNames(root, look, top - 900);
    // Starts empty, and the discount keeps the label so the expiry text can be filled in later.
    discount.discountExpireText = Label("Expires", root, "", 0, top - 1040, 860, 60, 36, HudIcons::GOLD, TextAlign::CENTER, true);

    auto* buy = MakeBox("BuyButton", root, 0, top - 1180, 460, 130);
    AddImage(buy, BUY, 44);
    // Begins with the turret_buy text whichever product is sold, and is kept in the discount so it
    // can be replaced.
    discount.specialEventDiscountText = KeyLabel("Price", buy, "turret_buy", 0, 0, 420, 100, 44, DARK_TEXT, TextAlign::CENTER, true);
    // The handler owns a copy of the key, so a tap does not depend on the discount entry still
    // being at the same address.
    const std::string storeKey = discount.specialItemStoreKey;
    TapButton(buy, [storeKey] { EventProductSeam::Buy(storeKey); });

    // The navigator is looked up at the tap, not when the panel is built, and a missing one makes
    // the tap do nothing.
    CloseCross(root, content.width / 2 - 80, top - 80, 90, [] {
        if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->CloseScenes(true);
    });
    discount.specialEventDiscountPanel = panel->gameObject();
}

}  // namespace

// At least one scene must be registered first, since its panel's parent serves as the canvas for
// the new ones. If the list is empty, or the first scene has no panel or parent, no panels are
// built and the discounts keep their fields unchanged.
void BuildDiscountPanels(SpecialEvent& event, const char* headerKey) {
    const GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene any = navigator != nullptr && !navigator->sceneList.empty() ? navigator->sceneList.front() : nullptr;
    Engine::GameObject* sibling = any != nullptr ? any->panelObject.Get() : nullptr;
    if (sibling == nullptr || sibling->transform()->parent() == nullptr) return;
    auto* canvas = RectTransform::Of(sibling->transform()->parent()->gameObject());
    // The loop takes references because DiscountPanel writes into the event's own entries; with
    // copies those handles would be lost.
    for (SpecialEventDiscount& discount : event.specialEventDiscountPanels) DiscountPanel(event, discount, headerKey, canvas);
}

}  // namespace Ondara::SpecialEvents
