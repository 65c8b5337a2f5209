/*
 * Fills four panels with labels, figures and buttons made in code and ties them to the two
 * managers. For one panel name after another, BuildOfferPanels has OfferContent move the panel's
 * object onto a shared canvas and return its content area, which a builder then lays out. Text
 * that changes later is handed over by storing its reference in a field of the manager, so the
 * managers write to it without knowing the layout. Taps travel the other way, through callbacks
 * made by Call. A panel whose scene is absent is skipped, and the others are still built.
 */
#include "Network/CloudSave/OfferPanelsBuild.h"

#include <functional>
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Network/CloudSave/CloudSaveManager.h"
#include "Network/CloudSave/PromoManager.h"

namespace Ondara::Network {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;

// Above the panels, the tutorial and the planet cover; below the busy overlay.
constexpr int OFFER_SORTING_ORDER = 70;
// Opacity 200 of 255, about 78 percent: what lies behind is dimmed strongly, not blacked out.
const Engine::Color SHADE = Engine::Color::FromBytes(4, 8, 24, 200);
const Engine::Color ROW = Engine::Color::FromBytes(28, 38, 78, 230);
constexpr float BUTTON_WIDTH = 620;
constexpr float BUTTON_HEIGHT = 130;

// Turns a manager's method into a tap callback. The callback holds a Ref and looks the manager up
// at tap time, so a button that outlives its manager does nothing instead of calling through a
// dead pointer.
template <typename Manager>
std::function<void()> Call(Manager& manager, void (Manager::*action)()) {
    Engine::Ref<Manager> target(&manager);
    return [target, action] {
        if (Manager* m = target.Get()) (m->*action)();
    };
}

void OfferButton(const std::string& name, RectTransform* parent, float y, const std::string& key, Engine::Color color,
                 Engine::Color textColor, std::function<void()> tap) {
    // Coordinates are offsets from the parent's centre. The label below is 60 narrower than the
    // button, 560 of 620, which leaves 30 free on either side.
    auto* rect = MakeBox(name, parent, 0, y, BUTTON_WIDTH, BUTTON_HEIGHT);
    AddImage(rect, color, BUTTON_HEIGHT / 2);
    KeyLabel("Label", rect, key, 0, 0, BUTTON_WIDTH - 60, 90, 50, textColor, TextAlign::CENTER, true);
    TapButton(rect, std::move(tap));
}

// The panel's content on the offer canvas, over a shade that hides the paused game.
PanelContent OfferContent(GameSceneManager& navigator, RectTransform* canvas, const std::string& panel) {
    // A missing scene or panel object gives an empty PanelContent, whose null root tells
    // BuildOfferPanels to skip that panel.
    GameSceneManager::Scene scene = navigator.GetScene(panel);
    if (scene == nullptr || !scene->panelObject) return {};
    Engine::Transform* object = scene->panelObject->transform();
    object->SetParent(canvas->transform(), false);
    auto* shade = MakeStretched("Shade", RectTransform::Of(object->gameObject()));
    AddImage(shade, SHADE, 0, true);
    // The shade is added after the panel's existing children and would be drawn over them; as
    // first sibling it lies behind them.
    shade->transform()->SetSiblingIndex(0);
    return PanelContentRoot(navigator, panel, "Content");
}

// One line of the comparison: the device's figure, the picture, the cloud's figure.
void CompareRow(RectTransform* root, const std::string& name, float y, const std::string& icon,
                Engine::Ref<Engine::UIText>& device, Engine::Ref<Engine::UIText>& cloud) {
    // The two text references are the caller's own fields, filled here; "0" stands until the
    // manager writes a figure. Across the 920 wide row the device text spans -435 to -65, the icon
    // -38 to 38 and the cloud text 65 to 435, so the three don't touch.
    auto* row = MakeBox(name, root, 0, y, 920, 104);
    AddImage(row, ROW, 30, false);
    Icon("Icon", row, icon, 0, 0, 76);
    device = Label("Device", row, "0", -250, 0, 370, 80, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    cloud = Label("Cloud", row, "0", 250, 0, 370, 80, 40, HudIcons::CYAN, TextAlign::CENTER, true);
}

// The heading and rows hang from the card's top edge, the question and buttons stand on its bottom
// edge, so a taller card only widens the gap between them. The last row ends at top - 866 and the
// question begins at bottom + 440, so a card lower than 1306 would make them overlap.
void BuildBackup(const PanelContent& card, CloudSaveManager& manager) {
    RectTransform* root = card.root;
    const float top = card.height / 2;
    Icon("Planet", root, HudIcons::PLANET, 0, top - 100, 120);
    KeyLabel("Title", root, "backup_text_1", 0, top - 240, 900, 120, 54, HudIcons::TEXT, TextAlign::CENTER, true);
    KeyLabel("Device", root, "backup_localsave", -250, top - 360, 370, 64, 38, HudIcons::DIM_TEXT, TextAlign::CENTER, true);
    KeyLabel("Cloud", root, "backup_cloudsave", 250, top - 360, 370, 64, 38, HudIcons::CYAN, TextAlign::CENTER, true);
    // Rows are 118 apart and 104 high, which leaves 14 between neighbours. A further row has to
    // keep that step and adds 118 to the height the card needs.
    CompareRow(root, "Astronauts", top - 460, HudIcons::ASTRONAUT, manager.deviceAstronautText, manager.cloudAstronautText);
    CompareRow(root, "Gems", top - 578, HudIcons::GEM, manager.deviceGemText, manager.cloudGemText);
    CompareRow(root, "Science", top - 696, HudIcons::FLASK, manager.devicePrestigeText, manager.cloudPrestigeText);
    CompareRow(root, "Planet", top - 814, HudIcons::PLANET, manager.devicePlanetText, manager.cloudPlanetText);
    const float bottom = -card.height / 2;
    KeyLabel("Question", root, "backup_question", 0, bottom + 400, 900, 80, 44, HudIcons::TEXT, TextAlign::CENTER);
    // Both answers lead to an Open method; the methods that load the cloud data or decline it are
    // bound in the confirmations, so a choice takes a second tap.
    OfferButton("BackupRestoreButton", root, bottom + 250, "yes", PanelLook::BUY, PanelLook::DARK_TEXT,
                Call(manager, &CloudSaveManager::OpenCloudRestartScene));
    OfferButton("BackupKeepButton", root, bottom + 100, "no", PanelLook::DISK, HudIcons::TEXT,
                Call(manager, &CloudSaveManager::OpenDontSaveScene));
}

// A confirmation: what is kept, its button, and the way back to the comparison.
void BuildConfirm(const PanelContent& card, CloudSaveManager& manager, const std::string& icon, const std::string& title,
                  const std::string& question, const std::string& confirmName, const std::string& confirmKey, void (CloudSaveManager::*confirm)()) {
    RectTransform* root = card.root;
    Icon("Picture", root, icon, 0, 220, 260);
    KeyLabel("Title", root, title, 0, 0, 900, 110, 64, HudIcons::TEXT, TextAlign::CENTER, true);
    KeyLabel("Question", root, question, 0, -150, 900, 140, 44, HudIcons::DIM_TEXT, TextAlign::CENTER);
    const float bottom = -card.height / 2;
    // The two buttons stand at the same heights as "yes" and "no" in BuildBackup, 150 apart for a
    // height of 130. The method to run comes from the caller, which lets both confirmations share
    // this layout.
    OfferButton(confirmName, root, bottom + 250, confirmKey, PanelLook::BUY, PanelLook::DARK_TEXT, Call(manager, confirm));
    OfferButton("BackupBackButton", root, bottom + 100, "settings_back", PanelLook::DISK, HudIcons::TEXT,
                Call(manager, &CloudSaveManager::OpenBackupPanel));
}

void BuildPromo(const PanelContent& card, PromoManager& manager) {
    RectTransform* root = card.root;
    Icon("Gift", root, HudIcons::GEM, 0, 260, 260);
    KeyLabel("Title", root, "promo_text", 0, 40, 900, 110, 60, HudIcons::GOLD, TextAlign::CENTER, true);
    // Starts empty. PromoManager::SetPromoDisplay drops its text while this reference is unset, so
    // the panel has to be built before a message is shown.
    manager.promoText = Label("Message", root, "", 0, -130, 900, 200, 44, HudIcons::TEXT, TextAlign::CENTER);
    // The tap just sets IsPromoAccepted through LoadPromo; closing the panel or fetching the gift
    // is up to whoever reads that flag.
    OfferButton("PromoCollectButton", root, -card.height / 2 + 170, "ufostore_collect", PanelLook::BUY, PanelLook::DARK_TEXT,
                Call(manager, &PromoManager::LoadPromo));
}

}  // namespace

// Meant to run once the navigator knows its scenes, since a panel not found now is not looked for
// again here. The managers are kept by Ref in the callbacks, not owned.
void BuildOfferPanels(GameSceneManager& navigator, CloudSaveManager& cloudSave, PromoManager& promo) {
    auto* canvas = MakeCanvas("OfferCanvas", OFFER_SORTING_ORDER);
    if (const PanelContent card = OfferContent(navigator, canvas, "backup"); card.root != nullptr) BuildBackup(card, cloudSave);
    if (const PanelContent card = OfferContent(navigator, canvas, "backupYES"); card.root != nullptr) {
        // The title names the copy that will be kept, here the cloud's; the "backupNO" panel below
        // uses the device's title and its own question.
        BuildConfirm(card, cloudSave, HudIcons::PLANET, "backup_cloudsave", "backup_question", "BackupConfirmRestore", "backup_restart",
                     &CloudSaveManager::LoadCloudData);
    }
    if (const PanelContent card = OfferContent(navigator, canvas, "backupNO"); card.root != nullptr) {
        // Keeping the device's game uploads it over the cloud copy: said before the tap.
        BuildConfirm(card, cloudSave, HudIcons::ROCKET, "backup_localsave", "backup_cloudreplaced", "BackupConfirmKeep", "yes",
                     &CloudSaveManager::DontLoadCloudData);
    }
    if (const PanelContent card = OfferContent(navigator, canvas, "promo"); card.root != nullptr) BuildPromo(card, promo);
}

}  // namespace Ondara::Network
