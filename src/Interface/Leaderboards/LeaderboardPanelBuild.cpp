/*
 * Builds the widget trees of the leaderboard panel and of the username prompt in code and hands
 * the caller the parts it has to drive. For the leaderboard it registers the sprites first, then
 * builds the tabs and two boards from the same helper, and links them through LeaderboardButtons.
 * Each board is a scrolling list with a row template and an own row pinned below it. Positions are
 * measured from the panel's centre, so the top edge is half the height and the left edge of a row
 * is -HALF.
 */
#include "Interface/Leaderboards/LeaderboardPanelBuild.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/VectorSprites.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Components/UIRefreshControl.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Leaderboards/FlagController.h"
#include "Interface/Leaderboards/FlagSprites.h"
#include "Interface/Leaderboards/LeaderboardButtons.h"
#include "Interface/Leaderboards/LeaderboardCellView.h"
#include "Interface/Leaderboards/PlayerColumnDisplay.h"

namespace Ondara::Panels::Leaderboard {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float LIST_WIDTH = PANEL_LIST_WIDTH;
constexpr float HALF = LIST_WIDTH / 2;
constexpr float CELL_HEIGHT = 112;
constexpr float OWN_ROW_HEIGHT = 150;
constexpr float FLAG_WIDTH = 66;
constexpr float FLAG_HEIGHT = 44;
constexpr const char* LOADING_SPRITE = "leaderboard/loading";

const Color OWN_ROW = Color::FromBytes(70, 52, 18, 245);
const Color ONLINE = Color::FromBytes(90, 230, 120);

void RegisterLoadingSprite() {
    using V = Engine::VectorSprites;
    // Three dots in the unit square: with radius 0.12 the first ends at x 0.32 and the second
    // starts at 0.38, so they stay apart.
    V::Register(LOADING_SPRITE, {V::Disc(0.2f, 0.5f, 0.12f, Color::white()), V::Disc(0.5f, 0.5f, 0.12f, Color::white()),
                                 V::Disc(0.8f, 0.5f, 0.12f, Color::white())});
}

Engine::Image* Flag(RectTransform* parent, float x, float y) {
    auto* rect = MakeBox("Flag", parent, x, y, FLAG_WIDTH, FLAG_HEIGHT);
    auto* image = AddImage(rect, Color::white(), 0, false);
    // A starting sprite only; SetData or Reload replaces it with the flag of the entry's region.
    image->sprite = "flag_us";
    return image;
}

// Builds the pattern row that list rows are cloned from. The references set here point into the
// template, and LeaderboardCellView::OnCloned re-aims them for each clone, so a new widget has to
// be added in both places.
View::LeaderboardCellView* BuildCellTemplate(RectTransform* parent) {
    auto* root = MakeBox("LeaderboardCell", parent, 0, 0, LIST_WIDTH, CELL_HEIGHT);
    // The template is a pattern, not an entry, so it must not show up as a row itself.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<View::LeaderboardCellView>();
    AddImage(Inset("Card", root, 6, 4), CARD, 24, false);
    // The columns are laid out from the left edge: the place covers 15 to 125, the flag 142 to
    // 208, the dot 215 to 235 and the name 260 to 640. Widening one means moving its neighbours
    // and the titles in BuildBoard.
    view->rankingText = Label("Ranking", root, "", -HALF + 70, 0, 110, 60, 40, HudIcons::ACCENT, TextAlign::CENTER, true);
    view->flagImage = Flag(root, -HALF + 175, 0);
    auto* dot = MakeBox("Online", root, -HALF + 225, 18, 20, 20);
    AddImage(dot, ONLINE, 10, false);
    view->onlineIndicator = dot->gameObject();
    view->usernameText = Label("Username", root, "", -HALF + 450, 0, 380, 60, 36, HudIcons::TEXT, TextAlign::LEFT);
    // Placed from the right edge instead, 20 units in, so the scores line up on the right whatever
    // LIST_WIDTH is.
    view->scoreText = Label("Score", root, "", HALF - 150, 0, 260, 60, 36, HudIcons::GREEN, TextAlign::RIGHT, true);
    return view;
}

// Builds the player's own row with placeholders that hold until PlayerColumnDisplay::Reload brings
// an entry: a dash for the place, no flag and the guest name. Its columns use the same x positions
// as the list rows above.
PlayerColumnDisplay* BuildOwnRow(RectTransform* parent, float y, Model::ScoreType scoreType) {
    auto* root = MakeBox("OwnRow", parent, 0, y, LIST_WIDTH, OWN_ROW_HEIGHT);
    AddImage(root, OWN_ROW, 30, false);
    auto* own = root->gameObject()->AddComponent<PlayerColumnDisplay>();
    own->scoreType = scoreType;
    KeyLabel("RankTitle", root, "rank", -HALF + 70, 42, 130, 36, 24, SOFT_TEXT, TextAlign::CENTER);
    own->rankingText = Label("Ranking", root, "-", -HALF + 70, -12, 130, 64, 44, HudIcons::ACCENT, TextAlign::CENTER, true);
    own->flagImage = Flag(root, -HALF + 175, -12);
    // Hidden until Reload knows a region; otherwise the starting sprite would show as if it were
    // the player's flag.
    own->flagImage->gameObject()->SetActive(false);
    KeyLabel("NameTitle", root, "user", -HALF + 450, 42, 380, 36, 24, SOFT_TEXT, TextAlign::LEFT);
    // Made from a translation key, so it follows the language; Reload drops that link once the
    // account has a name.
    own->playerNameText = KeyLabel("PlayerName", root, "leaderboard_guest", -HALF + 450, -12, 380, 64, 40, HudIcons::TEXT,
                                   TextAlign::LEFT, true);
    // The title has to match what ReloadScoreLocally writes for the same score type.
    const char* scoreTitle = scoreType == Model::ScoreType::LIFETIME_EARNING ? "settings_stats_left_lifetimeearn" : "earningspersecond";
    KeyLabel("ScoreTitle", root, scoreTitle, HALF - 150, 42, 260, 36, 24, SOFT_TEXT, TextAlign::RIGHT);
    own->scoreText = Label("Score", root, "", HALF - 150, -12, 260, 64, 40, HudIcons::GREEN, TextAlign::RIGHT, true);
    return own;
}

// Builds one whole board between the heights top and bottom. Both boards are built at the same
// place, and LeaderboardButtons shows one at a time.
BoardParts BuildBoard(RectTransform* parent, const std::string& name, float top, float bottom, Model::ScoreType scoreType) {
    BoardParts parts;
    auto* page = MakeStretched(name, parent);
    parts.page = page->gameObject();

    // Column titles over the list.
    KeyLabel("RankHeader", page, "rank", -HALF + 70, top - 24, 110, 40, 26, SOFT_TEXT, TextAlign::CENTER);
    KeyLabel("CountryHeader", page, "country", -HALF + 180, top - 24, 110, 40, 26, SOFT_TEXT, TextAlign::CENTER);
    KeyLabel("UserHeader", page, "user", -HALF + 450, top - 24, 380, 40, 26, SOFT_TEXT, TextAlign::LEFT);

    // Leaves room for the column titles, which are centred 24 below top and 40 high, so they end
    // at top - 44.
    const float listTop = top - 50;
    // Keeps the list clear of the own row: that row is centred at bottom + 81 and 150 high, so it
    // ends at bottom + 156, and the list starts 14 above it at bottom + 170.
    const float listBottom = bottom + OWN_ROW_HEIGHT + 20;
    Engine::RecycledList* list = PanelList(page, (listTop + listBottom) / 2, listTop - listBottom, 4, 16);
    RectTransform* listRect = RectTransform::Of(list->gameObject());
    parts.list = list;
    auto* refresh = listRect->gameObject()->AddComponent<UIRefreshControl>();
    // Half the list's height is its top edge; the 90 unit icon centred 55 below it leaves a gap of
    // 10.
    auto* loading = Icon("Loading", listRect, LOADING_SPRITE, 0, (listTop - listBottom) / 2 - 55, 90);
    refresh->loadingImage = loading->gameObject();
    parts.cellTemplate = BuildCellTemplate(listRect);
    parts.ownRow = BuildOwnRow(page, bottom + OWN_ROW_HEIGHT / 2 + 6, scoreType);
    return parts;
}

// The cross closes its own panel; the prompt's closes it although the overlay does not: the player may decline for now.
void SceneCross(const PanelContent& panel, GameSceneManager::Scene scene) {
    // The navigator is looked up at the tap and not captured, so a tap with no navigator does
    // nothing.
    CloseCross(panel.root, panel.width / 2 - 60, panel.height / 2 - 60, 76, [scene] {
        if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->CloseScene(scene, false);
    });
}

}  // namespace

LeaderboardPanelParts BuildLeaderboardPanel(GameSceneManager& navigator) {
    LeaderboardPanelParts parts;
    const PanelContent panel = PanelContentRoot(navigator, "leaderboard", "LeaderboardContent");
    if (panel.root == nullptr) return parts;
    // The boards refer to the loading dots and flags by sprite name, so both sets are registered
    // before the boards are built.
    RegisterLoadingSprite();
    // Lives on an object of its own; list rows and own rows reach it through
    // FlagController::Instance and leave the flag sprite as it is when there is none.
    auto* flags = Engine::GameObject::Create("FlagController")->AddComponent<Controller::FlagController>();
    flags->flagAtlas = FlagSprites::RegisterAll();

    const float top = panel.height / 2;
    const float bottom = -panel.height / 2;
    KeyLabel("Title", panel.root, "leaderboard_header", 0, top - 60, 700, 70, 50, HudIcons::TEXT, TextAlign::CENTER, true);
    SceneCross(panel, navigator.GetScene("leaderboard"));

    auto* tabs = panel.root->gameObject()->AddComponent<LeaderboardButtons>();
    // The tap handlers hold this reference and check it at each tap, so they do nothing once the
    // component is gone.
    Engine::Ref<LeaderboardButtons> pages(tabs);
    auto* allTimeTab = MakeBox("AllTimeTab", panel.root, -230, top - 160, 420, 86);
    // These colours already match the all-time board being open; the Show call at the end sets
    // them through TabFaces.
    tabs->allTimeTab = AddImage(allTimeTab, HudIcons::ACCENT, 30);
    tabs->allTimeTabLabel = KeyLabel("Label", allTimeTab, "alltime", 0, 0, 400, 64, 36, DARK_TEXT, TextAlign::CENTER, true);
    TapButton(allTimeTab, [pages] {
        if (LeaderboardButtons* p = pages.Get()) p->OpenAllTimeLeaderboard();
    });
    auto* planetTab = MakeBox("PlanetTab", panel.root, 230, top - 160, 420, 86);
    tabs->planetTab = AddImage(planetTab, HudIcons::PANEL, 30);
    tabs->planetTabLabel = KeyLabel("Label", planetTab, "planet", 0, 0, 400, 64, 36, HudIcons::TEXT, TextAlign::CENTER, true);
    TapButton(planetTab, [pages] {
        if (LeaderboardButtons* p = pages.Get()) p->OpenPlanetLeaderboard();
    });

    // The tabs are centred 160 below the top and 86 high, so they end at top - 203 and leave 17
    // units above the boards.
    const float boardTop = top - 220;
    parts.allTime = BuildBoard(panel.root, "AllTimeBoard", boardTop, bottom, Model::ScoreType::LIFETIME_EARNING);
    parts.planet = BuildBoard(panel.root, "PlanetBoard", boardTop, bottom, Model::ScoreType::MONEY_PER_SECOND);
    // Has to come after both boards are built: each own row starts with its own pacing object, and
    // sharing one lets a prompt seen on one tab also hold back the other.
    parts.planet.ownRow->promptPacing = parts.allTime.ownRow->promptPacing;
    tabs->allTime = parts.allTime.page;
    tabs->planet = parts.planet.page;
    // Comes after the pages are assigned, because Show skips empty references and would leave both
    // boards visible on top of each other.
    tabs->OpenAllTimeLeaderboard();
    return parts;
}

UsernamePromptParts BuildUsernamePrompt(GameSceneManager& navigator) {
    UsernamePromptParts parts;
    const PanelContent panel = PanelContentRoot(navigator, "set_username", "UsernameContent");
    // Without the panel both pointers in the result stay null, so the caller has to check them
    // before use.
    if (panel.root == nullptr) return parts;
    // It opens over the leaderboard panel, so it is drawn after every panel.
    panel.root->transform()->parent()->SetAsLastSibling();
    Icon("Trophy", panel.root, HudIcons::TROPHY, 0, 400, 200);
    KeyLabel("Title", panel.root, "leaderboard_welcome", 0, 240, 820, 80, 50, HudIcons::ACCENT, TextAlign::CENTER, true);
    KeyLabel("Header", panel.root, "leaderboard_pick_header", 0, 130, 820, 70, 44, HudIcons::TEXT, TextAlign::CENTER, true);
    KeyLabel("Description", panel.root, "leaderboard_choosenamedesc", 0, 50, 820, 90, 34, SOFT_TEXT, TextAlign::CENTER);
    SceneCross(panel, navigator.GetScene("set_username"));

    auto* fieldRect = MakeBox("NameField", panel.root, 0, -110, 780, 130);
    AddImage(fieldRect, Color::FromBytes(240, 242, 250), 28);
    auto* field = fieldRect->gameObject()->AddComponent<Engine::InputField>();
    // Limits what can be typed to 20 characters.
    field->characterLimit = 20;
    field->textComponent = Label("Text", fieldRect, "", 0, 0, 720, 90, 48, DARK_TEXT, TextAlign::CENTER, true);
    // Reuses the translated column title as the hint, in the same box as the typed text.
    field->placeholder = KeyLabel("Placeholder", fieldRect, "user", 0, 0, 720, 90, 44, Color::FromBytes(150, 156, 176),
                                  TextAlign::CENTER);
    parts.inputField = field;

    auto* confirm = MakeBox("ConfirmButton", panel.root, 0, -300, 420, 120);
    AddImage(confirm, BUY, 40);
    KeyLabel("Label", confirm, "leaderboard_choose", 0, 0, 400, 80, 44, DARK_TEXT, TextAlign::CENTER, true);
    parts.confirmButton = confirm->gameObject()->AddComponent<Engine::Button>();
    return parts;
}

}  // namespace Ondara::Panels::Leaderboard
