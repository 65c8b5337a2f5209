/*
 * Builds the info popup's objects and wires them together. The popup box holds the backdrop and
 * the card and carries the InfoPanelDisplay, so scaling that one box shows or hides both. A
 * separate manager object points at the display, and taps on the cross or the backdrop close the
 * popup through it.
 */
#include "Interface/Info/InfoPopupBuild.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Info/InfoPanelDisplay.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;

// Above the panels and the planet-change note, below the reward fly-ins.
constexpr int INFO_SORTING_ORDER = 35;

// In the HUD's 1080-wide units.
constexpr float CARD_WIDTH = 860;
constexpr float CARD_HEIGHT = 700;
constexpr float PICTURE_SIZE = 190;
// The disk reaches (230 - 190) / 2 = 20 units past the picture's box on each side.
constexpr float BACKING_SIZE = 230;
constexpr float HEADER_SIZE = 130;
constexpr float CLOSE_SIZE = 84;
// Big enough to cover the screen round the card at full size; it takes the
// taps outside the card, and at scale 0 it covers nothing.
constexpr float BACKDROP_SIZE = 4400;

const Color BACKING = Color::FromBytes(60, 84, 150);

}  // namespace

InfoPanelManager* AddInfoPopup() {
    auto* canvas = MakeCanvas("InfoPanelCanvas", INFO_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();

    auto* popup = MakeBox("InfoPanel", canvas, 0, 0, CARD_WIDTH, CARD_HEIGHT);
    // Made before the card, so the card is drawn over it, and inside the popup, so it shrinks to
    // nothing along with it.
    auto* backdrop = MakeBox("Backdrop", popup, 0, 0, BACKDROP_SIZE, BACKDROP_SIZE);
    AddImage(backdrop, Color::clear());
    auto* card = MakeBox("Card", popup, 0, 0, CARD_WIDTH, CARD_HEIGHT);
    // Lies 6 units lower than the body that covers it, which leaves a thin translucent shadow
    // along the bottom edge.
    AddImage(MakeBox("Rim", card, 0, -6, CARD_WIDTH, CARD_HEIGHT), Color::FromBytes(0, 0, 0, 70), 48, false);
    // White is only the starting colour: SetData tints this image at each open.
    Engine::Image* cardImage = AddImage(MakeBox("Body", card, 0, 0, CARD_WIDTH, CARD_HEIGHT), Color::white(), 48);

    auto* display = popup->gameObject()->AddComponent<InfoPanelDisplay>();
    display->defaultParentCanvas = canvas->gameObject();
    display->cardImage = cardImage;
    display->questionMarkSprite = HudIcons::QUESTION_MARK;
    display->exclamationMarkSprite = HudIcons::EXCLAMATION_MARK;
    auto* backing = MakeBox("PictureBacking", card, 0, InfoPanelDisplay::PICTURE_Y_WITH_CAPTION, BACKING_SIZE, BACKING_SIZE);
    // A corner radius of half the size, 115 of 230, turns the square into a disk.
    AddImage(backing, BACKING, BACKING_SIZE / 2, false);
    display->pictureBacking = backing->gameObject();
    display->infoImage = Icon("InfoImage", card, "", 0, InfoPanelDisplay::PICTURE_Y_WITH_CAPTION, PICTURE_SIZE);
    display->infoText = Label("InfoText", card, "", 0, -120, CARD_WIDTH - 120, 420, 44, Color::black(),
                              Engine::TextAlign::CENTER);
    display->infoTextWithoutImage = Label("InfoTextWithoutImage", card, "", 0, -10, CARD_WIDTH - 120, CARD_HEIGHT - 220,
                                          46, Color::black(), Engine::TextAlign::CENTER);
    // Made last so the badge on the card's top edge is drawn over the picture's backing.
    display->headerInfoImage = Icon("Header", card, HudIcons::QUESTION_MARK, 0, CARD_HEIGHT / 2 + 50, HEADER_SIZE);

    auto* manager = Engine::GameObject::Create("InfoPanelManager")->AddComponent<InfoPanelManager>();
    manager->infoPanelDisplay = display;
    // The closure keeps a Ref and asks it at each tap, so it doesn't rely on a raw pointer to the
    // manager staying valid.
    Engine::Ref<InfoPanelManager> target(manager);
    const auto close = [target] {
        if (InfoPanelManager* m = target.Get()) m->CloseInfoPanel();
    };
    // 860 / 2 - 70 = 360 and 700 / 2 - 70 = 280: the cross sits 70 units in from the card's top
    // right corner.
    CloseCross(card, CARD_WIDTH / 2 - 70, CARD_HEIGHT / 2 - 70, CLOSE_SIZE, close);
    // The backdrop is invisible, so its button has no transition that could make a press show.
    TapButton(backdrop, close)->transition = Engine::Selectable::Transition::NONE;
    return manager;
}

}  // namespace Ondara
