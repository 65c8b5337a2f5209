/*
 * Builds the hidden row templates for the basic, epic and rocket lists. BuildCellTemplate lays out
 * the common parts and stores them in the view; the basic builder then adds the lock overlay, and
 * the epic one adds the second picture, the note and the gems bubble. The views reach their
 * widgets through these stored refs, so a new widget needs a field set here and a mapping in the
 * matching OnCloned.
 */
#include "Interface/Research/ResearchCellBuild.h"

#include <string>

#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Research/EpicResearchButton.h"
#include "Interface/Research/ResearchButton.h"
#include "Interface/Research/ResearchInfoButton.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Interface/Research/SpaceRocketCellView.h"

namespace Ondara::ResearchCellBuild {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Boxes in the row are placed from its centre, so minus this value is the left edge and plus this
// value the right one.
constexpr float CELL_WIDTH_HALF = LIST_WIDTH / 2;

// A rectangle laid along the bottom of its parent, full width.
RectTransform* BottomStrip(const std::string& name, RectTransform* parent, float height) {
    auto* rect = MakeStretched(name, parent);
    // Both anchors lie on the bottom edge, so a width delta of 0 means the parent's full width.
    // With the pivot at the bottom, the anchored y is the strip's lower edge, which SetData relies
    // on when it stacks the strips.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// View and Button vary by list, while the layout stays shared. The currency picks the icon beside
// the price and also the picture the row starts with.
template <typename View, typename Button>
View* BuildCellTemplate(RectTransform* parent, const std::string& name, float contentHeight, const char* currency) {
    auto* root = MakeBox(name, parent, 0, 0, LIST_WIDTH, contentHeight);
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<View>();
    // SetData needs this height to put the header directly above the content.
    view->contentHeight = contentHeight;

    // Header, separator and content all start at the bottom of the root; ResearchCellView::SetData
    // lifts them apart for the row it binds.
    auto* header = BottomStrip("Header", root, ResearchCellView::HEADER_STRIP);
    auto* headerPill = Inset("Pill", header, 8, 8);
    view->headerBackgroundItemsToColorize.emplace_back(AddImage(headerPill, HudIcons::PANEL_EDGE, 22, false));
    view->headerText = Label("Title", headerPill, "", 0, 0, LIST_WIDTH - 80, 48, 36, HudIcons::TEXT, TextAlign::CENTER, true);
    view->header = header->gameObject();

    auto* separator = BottomStrip("BottomPanel", root, ResearchCellView::SEPARATOR_STRIP);
    AddImage(MakeBox("Line", separator, 0, 0, LIST_WIDTH - 120, 4), HudIcons::PANEL_EDGE, 2, false);
    view->bottomPanel = separator->gameObject();

    auto* content = BottomStrip("CellContent", root, contentHeight);
    view->cellContent = content->gameObject();
    auto* card = Inset("Card", content, 8, 8);
    AddImage(card, CARD, 28, false);
    // The tier's colour marks the row's edge; the card stays dark so that the texts read on every tier.
    auto* band = MakeBox("TierBand", content, -CELL_WIDTH_HALF + 18, 0, 12, contentHeight - 44);
    // Registered for recolouring, so SetData gives it the row's colour. Its centre is 18 from the
    // left edge and its width 12, so it covers 12 to 24, just inside the card's inset of 8.
    view->cellBackgroundItemsToColorize.emplace_back(AddImage(band, HudIcons::PANEL_EDGE, 6, false));
    const float y = 0;
    auto* disk = MakeBox("IconDisk", content, -CELL_WIDTH_HALF + 82, y, 118, 118);
    AddImage(disk, DISK, 59, false);
    // Only a starting picture: binding a row replaces it with that row's icon.
    view->iconImage = Icon("Icon", disk, currency == HudIcons::GEM ? HudIcons::BOLT : HudIcons::FLASK, 0, 0, 80);
    // Lies over the disk's upper right rim: the disk ends 141 from the left edge, and this box
    // runs from 90 to 146.
    auto* info = MakeBox("InfoButton", content, -CELL_WIDTH_HALF + 118, y + 52, 56, 56);
    AddImage(info, HudIcons::PANEL_EDGE, 28);
    Icon("Mark", info, HudIcons::QUESTION_MARK, 0, 0, 40);
    auto* infoButton = info->gameObject()->AddComponent<ResearchInfoButton>();
    infoButton->transition = Engine::Selectable::Transition::NONE;
    infoButton->view = view;
    view->infoButton = info->gameObject();
    // The three texts and the bar share a left edge at -320: -70 less half of 500 for the texts,
    // -130 less half of 380 for the bar. A width changed without its centre breaks that line.
    view->nameText = Label("Name", content, "", -70, y + 54, 500, 50, 40, HudIcons::TEXT, TextAlign::LEFT, true);
    view->descriptionText = Label("Description", content, "", -70, y + 10, 500, 40, 28, SOFT_TEXT, TextAlign::LEFT);
    Engine::Slider* bar = ProgressBar("Bar", content, -130, y - 36, 380, 20, HudIcons::CYAN);
    auto* completion = bar->gameObject()->AddComponent<SliderPercentageBar>();
    completion->mySlider = bar;
    // The view writes the level count into its own label, so the bar leaves text alone.
    completion->updateText = false;
    view->completionBar = completion;
    // The bar ends at 60 and this label starts at 70, which leaves a gap of 10.
    view->countText = Label("Count", content, "", 120, y - 36, 100, 36, 30, HudIcons::TEXT, TextAlign::RIGHT, true);
    view->increaseText = Label("Increase", content, "", -70, y - 74, 500, 36, 28, HudIcons::GREEN, TextAlign::LEFT);

    auto* buyRect = MakeBox("ResearchButton", content, CELL_WIDTH_HALF - 150, y, 250, 140);
    // Despite its name, activeButtonSprite is used as a colour; the view's refresh later switches
    // the image between it and passiveButtonSprite.
    view->researchButtonImage = AddImage(buyRect, view->activeButtonSprite, 34);
    auto* buy = buyRect->gameObject()->AddComponent<Button>();
    // The view sets the button's colour itself on each refresh, so the button's own transition is
    // turned off.
    buy->transition = Engine::Selectable::Transition::NONE;
    buy->view = view;
    view->researchButton = buy;
    KeyLabel("Upgrade", buyRect, "research_upgrade", 0, 34, 220, 40, 28, DARK_TEXT, TextAlign::CENTER, true);
    // The currency leads the price with a gap; a long price shrinks rather than reach it.
    Icon("Currency", buyRect, currency, -90, -22, 40);
    // Spans -55 to 111, while the currency icon ends at -70, so the gap is 15.
    view->priceText = Label("Price", buyRect, "", 28, -22, 166, 50, 38, HudIcons::TEXT, TextAlign::LEFT, true);
    return view;
}

BasicResearchCellView* BuildBasic(RectTransform* parent) {
    auto* view = BuildCellTemplate<BasicResearchCellView, BasicResearchButton>(
        parent, "BasicResearchCell", BasicResearchPanelController::CELL_HEIGHT, HudIcons::COIN);
    auto* content = RectTransform::Of(view->cellContent.Get());
    // Found by name, so it must match the name given to the card in BuildCellTemplate.
    Engine::Transform* card = content->transform()->Find("Card");
    // Carries no image of its own; it is the object ShowLock turns on for an unlocked row.
    view->defaultBackground = MakeStretched("DefaultBackground", RectTransform::Of(card->gameObject()))->gameObject();
    // Same inset and corner radius as the card, so the shade covers exactly its shape.
    auto* shade = Inset("LockedBackground", content, 8, 8);
    AddImage(shade, Color::FromBytes(0, 0, 0, 120), 28, false);
    view->lockedBackground = shade->gameObject();
    // Same place, size and radius as the buy button, which it covers while the row is locked. Move
    // or resize the two together.
    auto* lock = MakeBox("LockIcon", content, CELL_WIDTH_HALF - 150, 0, 250, 140);
    AddImage(lock, Color::FromBytes(30, 34, 52, 245), 34, false);
    KeyLabel("Locked", lock, "research_locked", 0, 30, 220, 40, 30, SOFT_TEXT, TextAlign::CENTER, true);
    view->lockIcon = lock->gameObject();
    auto* count = MakeBox("LockedResearchCount", lock, 0, -22, 230, 50);
    view->lockedResearchCountText = Label("Text", count, "", 0, 0, 230, 50, 26, HudIcons::GOLD, TextAlign::CENTER);
    view->lockedResearchCount = count->gameObject();
    return view;
}

template <typename View>
View* BuildEpic(RectTransform* parent, const std::string& name) {
    auto* view = BuildCellTemplate<View, EpicResearchButton>(parent, name, EpicResearchPanelController::CELL_HEIGHT, HudIcons::GEM);
    // The upgraded picture, in its gold ring, takes the whole disk.
    view->normalImage = view->iconImage;
    // The view's normal picture is the icon built above, so its parent is the disk that the
    // upgraded one must share.
    auto* disk = RectTransform::Of(view->iconImage->transform()->parent()->gameObject());
    // At 116 it leaves a margin of 1 inside the disk of 118, where the normal icon takes 80.
    view->upgradedImage = Icon("Upgraded", disk, "", 0, 0, 116);
    // Hidden until ShowPictures finds a row with at least one level bought.
    view->upgradedImage->gameObject()->SetActive(false);
    auto* note = MakeStretched("InfoText", RectTransform::Of(view->gameObject()));
    // Anchors and pivot on the top edge make the note hang 90 down from the top of the root.
    // EpicResearchCellView::SetData shows it on the first row only.
    note->SetAnchors({0, 1}, {1, 1});
    note->SetPivot({0.5f, 1});
    note->SetSizeDelta({0, 90});
    note->SetAnchoredPosition({0, 0});
    KeyLabel("Text", note, "research_epic_note", 0, 0, LIST_WIDTH - 60, 70, 30, SOFT_TEXT,
          TextAlign::CENTER);
    view->infoText = note->gameObject();

    // Over the row, left of the buy button: shown after a refused purchase.
    auto* content = RectTransform::Of(view->cellContent.Get());
    // Its centre is 300 left of the button's. With half widths of 160 and 125, that leaves 15
    // between the two.
    auto* bubble = MakeBox("NotEnoughBubble", content, CELL_WIDTH_HALF - 150 - 300, 0, 320, 124);
    AddImage(bubble, Color::FromBytes(235, 72, 88), 30, false);
    // The cast holds because the template call above names EpicResearchButton as the button type;
    // another type there would make it invalid.
    auto* button = static_cast<EpicResearchButton*>(view->researchButton.Get());
    button->notEnoughBubble = bubble->gameObject();
    button->notEnoughText = KeyLabel("Text", bubble, "research_gems_missing", 0, 22, 290, 50, 34,
                                  HudIcons::TEXT, TextAlign::CENTER, true);
    button->notEnoughText2 = KeyLabel("Text2", bubble, "research_gems_hint", 0, -26, 290, 40, 26,
                                   HudIcons::TEXT, TextAlign::CENTER);
    // Stays hidden until the button's own press handler activates it.
    bubble->gameObject()->SetActive(false);
    return view;
}

}  // namespace

BasicResearchCellView* BuildBasicCell(RectTransform* parent) { return BuildBasic(parent); }
EpicResearchCellView* BuildEpicCell(RectTransform* parent) { return BuildEpic<EpicResearchCellView>(parent, "EpicResearchCell"); }
SpaceRocketCellView* BuildRocketCell(RectTransform* parent) { return BuildEpic<SpaceRocketCellView>(parent, "SpaceRocketCell"); }

}  // namespace Ondara::ResearchCellBuild
