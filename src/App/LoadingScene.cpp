/*
 * Builds the start scene in code: first the services that outlive it, then a plain canvas and an
 * event canvas with a progress bar each, and last the two managers that are given references to
 * those bars. The services are created on every load, and where one from an earlier load survives,
 * the set-up here must leave it alone. The managers come last because the sliders and the canvas
 * they point to must exist by then.
 */
#include "App/LoadingScene.h"

#include <memory>

#include "App/PreferencesFlusher.h"
#include "App/RemoteValueTable.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/Fonts/FontLibrary.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Foundation/Localization/FontFallbackController.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizationNumberNames.h"
#include "Foundation/SceneFlow/LevelChangerManager.h"
#include "Foundation/SceneFlow/LoadingScp.h"
#include "Foundation/SceneFlow/LoadingSceneEventManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::App {

using namespace Engine::UIFactory;

namespace {

const Engine::Color kBackground = Engine::Color::FromBytes(16, 20, 40);
const Engine::Color kEventBackground = Engine::Color::FromBytes(60, 16, 32);
// Shared by both bars; only the fill colour tells them apart.
const Engine::Color kTrack = Engine::Color::FromBytes(40, 48, 80);
const Engine::Color kFill = Engine::Color::FromBytes(255, 170, 40);
const Engine::Color kEventFill = Engine::Color::FromBytes(240, 240, 255);

// A horizontal 0..100 progress bar near the bottom of the screen.
Engine::Slider* MakeProgressSlider(const std::string& name, Engine::RectTransform* parent, Engine::Color fillColor) {
    auto* track = MakeBox(name, parent, 0, -300, 400, 28);
    AddImage(track, kTrack, 14);
    auto* fill = MakeStretched("Fill", track);
    fill->SetAnchorMax({0, 1});  // empty until the slider moves it
    AddImage(fill, fillColor, 14);
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    slider->SetMaxValue(100);
    // Progress moves in whole steps of one hundredth. On the 400 wide track that is 4 units a
    // step, so a value of 25 fills 100.
    slider->SetWholeNumbers(true);
    // Until this is set the slider has no rectangle to move, so it comes before the first
    // SetValue.
    slider->fillRect = fill;
    slider->transition = Engine::Selectable::Transition::NONE;
    slider->SetInteractable(false);  // it shows progress; the player does not drag it
    slider->SetValue(0);
    return slider;
}

// The glyphs of Russian, Chinese, Japanese and Korean texts: the Noto fonts,
// regular and bold, as fallbacks of the game's two fonts. Kept for the run.
void AddFontFallbacks() {
    using Controller = FontFallbackController;
    using Reference = Controller::FontReference;
    // Adding a component to an active object would wake it at once, with both font lists still
    // empty; hence the switch off here and on again at the end.
    auto* object = Engine::GameObject::Create("FontFallbackController");
    object->SetActive(false);  // configured before it wakes
    auto* controller = object->AddComponent<Controller>();
    const struct {
        Reference::Lang lang;
        const char* file;
    } scripts[] = {{Reference::Lang::Russian, "NotoSans"},
                   {Reference::Lang::Chinese, "NotoSansSC"},
                   {Reference::Lang::Japanese, "NotoSansJP"},
                   {Reference::Lang::Korean, "NotoSansKR"}};
    // Two weights times four scripts give eight references. A further script needs one row in the
    // table above and a font resource for each of the two styles.
    for (const auto& [weight, style] : {std::pair{Reference::Weight::W400, "Regular"}, std::pair{Reference::Weight::W700, "Bold"}}) {
        for (const auto& script : scripts) {
            Reference reference;
            reference.lang = script.lang;
            reference.weight = weight;
            // The resource path and the display name are built from the same parts. Japanese in
            // bold gives "Ondara/Fonts/NotoSansJP-Bold" and "NotoSansJP-Bold SDF". Russian alone
            // carries its language in the name, as in "NotoSans-Regular (Russian) SDF", but not in
            // the path.
            reference.assetReference = std::string("Ondara/Fonts/") + script.file + "-" + style;
            reference.fileName = std::string(script.file) + "-" + style + (script.lang == Reference::Lang::Russian ? " (Russian) SDF" : " SDF");
            controller->fontReferences.push_back(reference);
        }
    }
    Engine::FontLibrary& library = Engine::FontLibrary::Current();
    // The controller is handed the addresses of the library's own fonts, so the library has to
    // keep them in place for as long as the controller uses them.
    controller->fonts = {{Reference::Weight::W400, false, &library.Regular()}, {Reference::Weight::W700, false, &library.Bold()}};
    // Wakes the controller, so both lists must be complete by this line.
    object->SetActive(true);
}

}  // namespace

void BuildLoadingScene() {
    // These keep to themselves when they already live from an earlier load.
    // Remote configuration first: its defaults are in before anyone reads them.
    Engine::GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>(RemoteValueTable());
    Engine::GameObject::Create("LocalDatabase")->AddComponent<Storage::LocalDatabase>();
    Engine::GameObject::Create("PreferencesFlusher")->AddComponent<PreferencesFlusher>();
    Engine::GameObject::Create("LocalizationManager")->AddComponent<Localization::LocalizationManager>();
    // Tested before anything is created, unlike the services above, so a second load does not
    // build the object and its eight references again.
    if (FontFallbackController::Instance == nullptr) AddFontFallbacks();
    auto* formatter = Engine::GameObject::Create("NumberFormatter")->AddComponent<UI::Helpers::NumberFormatter>();
    // On a later load the new component is not the Instance; the one that is got its lookup when
    // it was first made.
    if (UI::Helpers::NumberFormatter::Instance == formatter) {
        formatter->SetLookup(std::make_shared<UI::Helpers::LocalizationNumberNames>());
    }

    auto* canvas = MakeCanvas("LoadingCanvas", 0);
    AddImage(MakeStretched("Background", canvas), kBackground);
    AddText(MakeBox("Title", canvas, 0, 150, 480, 120), "ONDARA", 72, Engine::Color::white());
    Engine::Slider* slider = MakeProgressSlider("Slider", canvas, kFill);
    auto* spinner = MakeBox("Spinner", canvas, 0, -200, 64, 64);
    AddImage(spinner, kFill, 12);
    spinner->gameObject()->AddComponent<LoadingScp>();

    // Title and bar repeat the positions and sizes of the plain canvas, so a change of layout
    // there has to be made here too. The spinner has no counterpart.
    auto* eventCanvas = MakeCanvas("EventSceneCanvas", 1);
    AddImage(MakeStretched("EventBackground", eventCanvas), kEventBackground);
    AddText(MakeBox("EventTitle", eventCanvas, 0, 150, 480, 120), "ONDARA", 72, kEventFill);
    Engine::Slider* eventSlider = MakeProgressSlider("EventSlider", eventCanvas, kEventFill);

    // This object is not switched off first as the font controller is, so the three references are
    // filled in after the component is added and nothing it does on waking can rely on them.
    auto* events = Engine::GameObject::Create("LoadingSceneEventManager")->AddComponent<LoadingSceneEventManager>();
    events->slider = slider;
    events->eventSlider = eventSlider;
    events->eventSceneCanvas = eventCanvas->gameObject();

    // The loader gets the plain slider only; the event manager above is the one that holds both.
    auto* loader = Engine::GameObject::Create("LevelChangerManager")->AddComponent<LevelChangerManager>();
    loader->slider = slider;
    loader->targetScene = SceneHelper::GAME_SCENE;
}

}  // namespace Ondara::App
