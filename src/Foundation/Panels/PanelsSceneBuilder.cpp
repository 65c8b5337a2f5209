/*
 * Builds the objects behind the game scene's panels and returns pointers to them in one struct.
 * AddPanelsToGameScene makes the sound manager, then the canvases with backdrop, overlay and
 * panels, then the navigator wired to these, and last the settings. Creation order matters twice:
 * later children of a canvas lie over earlier ones, and a component that needs its data on waking
 * must have it before its object is activated. AddPanelObject serves both the start-up list and
 * panels added at run time.
 */
#include "Foundation/Panels/PanelsSceneBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Blur.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/GameSettings.h"
#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;

// The HUD lies over the world, the panels over the HUD, the busy overlay over all.
constexpr int HUD_SORTING_ORDER = 10;
constexpr int PANELS_SORTING_ORDER = 20;
constexpr int LOADING_SCREEN_SORTING_ORDER = 100;

const Engine::Color PANEL_COLOR = Engine::Color::FromBytes(34, 42, 74);
const Engine::Color BLUR_TINT = Engine::Color::FromBytes(0, 0, 0, 90);
const Engine::Color LOW_PERFORMANCE_BACKDROP = Engine::Color::FromBytes(0, 0, 0, 160);
const Engine::Color BUSY_COLOR = Engine::Color::FromBytes(0, 0, 0, 170);
constexpr float PANEL_CORNER_RADIUS = 24;
constexpr float PANEL_SIDE_MARGIN = 24;
constexpr float PANEL_TOP_MARGIN = 140;
constexpr float PANEL_BOTTOM_MARGIN = 120;
constexpr float BLUR_RADIUS = 10;

// Panels the player has to answer: a tap on the overlay leaves them open.
constexpr std::string_view NOT_CLOSABLE[] = {"welcome back", "backup",    "backupYES",    "backupNO",
                                             "set_username", "policy",    "transition",   "promo",
                                             "silo tutorial", "gem tutorial", "timetravelsure"};

constexpr const char* SOUND_FOLDER = "Ondara/Sounds/";
constexpr const char* MUSIC_CLIP = "Ondara/Sounds/music";


// Each name doubles as the clip's file name: "boost" loads "Ondara/Sounds/boost" and is listed as
// "boost". Both audio sources hang under the manager's object and have separate outputs.
GameSoundManager* AddSoundManager() {
    auto* object = Engine::GameObject::Create("GameSoundManager");
    auto* sound = object->AddComponent<GameSoundManager>();
    for (std::string_view name : GAME_SOUND_NAMES) {
        sound->soundList.push_back({std::string(name), Engine::AudioClip::Load(SOUND_FOLDER + std::string(name))});
    }
    auto* effects = Engine::GameObject::Create("SfxSource", object->transform())->AddComponent<Engine::AudioSource>();
    effects->output = Engine::AudioBackend::Source::EFFECTS;
    sound->sfxAudioSource = effects;

    // The music starts with the scene and loops; the settings mute it.
    auto* musicObject = Engine::GameObject::Create("MusicSource", object->transform());
    // playOnAwake acts when the object wakes, so it sleeps until clip, loop and output are set;
    // awake from the start, it would have had no clip to play.
    musicObject->SetActive(false);
    auto* music = musicObject->AddComponent<Engine::AudioSource>();
    music->output = Engine::AudioBackend::Source::MUSIC;
    music->clip = Engine::AudioClip::Load(MUSIC_CLIP);
    music->loop = true;
    music->playOnAwake = true;
    musicObject->SetActive(true);
    sound->musicAudioSource = music;
    return sound;
}

// The backdrop behind open panels: a blur, or a plain shade in low-performance mode.
Engine::RectTransform* AddBlurBackdrop(Engine::RectTransform* canvas, Engine::GameObject*& normalBlur,
                                       Engine::GameObject*& lowPerfBlur) {
    // Two switches are layered here. The parent is what the navigator turns on while panels are
    // open; its two children are alternatives handed to the settings, starting with the blur
    // chosen. Neither shows while the parent is off.
    auto* blur = MakeStretched("Blur", canvas);
    auto* normal = MakeStretched("NormalBlur", blur);
    auto* softener = normal->gameObject()->AddComponent<Engine::Blur>();
    softener->blurRadius = BLUR_RADIUS;
    softener->raycastTarget = false;
    AddImage(MakeStretched("Tint", normal), BLUR_TINT, 0, false);
    auto* lowPerformance = MakeStretched("LowPerfBlur", blur);
    AddImage(lowPerformance, LOW_PERFORMANCE_BACKDROP, 0, false);
    lowPerformance->gameObject()->SetActive(false);
    blur->gameObject()->SetActive(false);
    normalBlur = normal->gameObject();
    lowPerfBlur = lowPerformance->gameObject();
    return blur;
}

GameSceneManager::Scene AddPanel(std::string_view name, Engine::RectTransform* canvas) {
    auto* panel = AddPanelObject(name, canvas);

    auto scene = std::make_shared<GameSceneManager::SceneModel>();
    scene->name = std::string(name);
    scene->panelObject = panel->gameObject();
    scene->sceneObjsXPos.assign(GameSceneManager::XPOS_COUNT, 0.0f);
    // Searches the exceptions by exact name: "promo" is found, so it gets false; "colonies" is
    // not, so it gets true.
    scene->isClosable = std::find(std::begin(NOT_CLOSABLE), std::end(NOT_CLOSABLE), name) == std::end(NOT_CLOSABLE);
    return scene;
}

}  // namespace

Engine::RectTransform* AddPanelObject(std::string_view name, Engine::RectTransform* panelsCanvas) {
    auto* panel = MakeStretched(std::string(name), panelsCanvas);
    auto* background = MakeStretched("Background", panel);
    // Offsets are measured from the stretched corners, so the upper ones are negative to pull the
    // card inwards. On a 1080 by 1920 canvas the card is 1032 wide (1080 less 48) and 1660 high
    // (1920 less 260).
    background->SetOffsetMin({PANEL_SIDE_MARGIN, PANEL_BOTTOM_MARGIN});
    background->SetOffsetMax({-PANEL_SIDE_MARGIN, -PANEL_TOP_MARGIN});
    AddImage(background, PANEL_COLOR, PANEL_CORNER_RADIUS);
    panel->gameObject()->SetActive(false);
    return panel;
}

PanelsScene AddPanelsToGameScene() {
    PanelsScene built;
    // The sound manager comes first: the settings apply the mute states when they wake.
    built.soundManager = AddSoundManager();

    built.hudCanvas = MakeCanvas("HUDCanvas", HUD_SORTING_ORDER);

    built.panelsCanvas = MakeCanvas("PanelsCanvas", PANELS_SORTING_ORDER);
    Engine::GameObject* normalBlur = nullptr;
    Engine::GameObject* lowPerfBlur = nullptr;
    // Backdrop, then overlay, then panels: within a canvas later children lie on top, so a card
    // takes its own taps and those beside it reach the overlay.
    Engine::RectTransform* blur = AddBlurBackdrop(built.panelsCanvas, normalBlur, lowPerfBlur);
    // Takes the taps around an open panel (the interface closes panels on it).
    Engine::Image* closeOverlay = AddImage(MakeStretched("CloseOverlay", built.panelsCanvas), Engine::Color::clear());
    std::vector<GameSceneManager::Scene> scenes;
    for (std::string_view name : GAME_PANEL_NAMES) scenes.push_back(AddPanel(name, built.panelsCanvas));

    built.loadingScreenCanvas = MakeCanvas("LoadingScreenCanvas", LOADING_SCREEN_SORTING_ORDER);
    auto* loadingScreen = MakeStretched("LoadingScreen", built.loadingScreenCanvas);
    AddImage(loadingScreen, BUSY_COLOR);
    // Screen and canvas both start off, matching ActivateLoadingScreen and DisableLoadingScreen,
    // which switch the screen and its parent together.
    loadingScreen->gameObject()->SetActive(false);
    built.loadingScreenCanvas->gameObject()->SetActive(false);

    // Made asleep so that it wakes with its objects in place.
    auto* navigatorObject = Engine::GameObject::Create("GameSceneManager");
    navigatorObject->SetActive(false);
    built.navigator = navigatorObject->AddComponent<GameSceneManager>();
    built.navigator->closeOverlay = closeOverlay;
    built.navigator->blurObject = blur->gameObject();
    built.navigator->loadingScreen = loadingScreen->gameObject();
    // The list keeps the order of GAME_PANEL_NAMES, and the navigator later numbers the panels by
    // it.
    built.navigator->sceneList = std::move(scenes);
    // Awake runs here and switches the close overlay off, which works only because the reference
    // was assigned above.
    navigatorObject->SetActive(true);

    built.settings = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    built.settings->normalBlur = normalBlur;
    built.settings->lowPerfBlur = lowPerfBlur;
    return built;
}

}  // namespace Ondara
