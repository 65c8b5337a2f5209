/*
 * Opening and closing mirror each other: each flips the panel's flag, keeps openedScenes in step,
 * replaces a running slide with a new coroutine and fires an analytics event. A tween moves the
 * panel while its coroutine waits and then settles the panel's state. Awake measures the slide
 * distance that the delayed set-up and both slides rely on, so it has to run first. SceneOpener
 * turns a name and an index into one of these two paths. The blur stays until openedScenes is
 * empty.
 */
#include "Foundation/Panels/GameSceneManager.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Screen.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Panels/PanelSeams.h"
#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara {

namespace {

constexpr float SET_UP_DELAY = 0.1f;

void PlaySound(const char* soundName) {
    if (GameSoundManager* sound = GameSoundManager::Instance) sound->PlayTheSound(soundName);
}

void SetLocalX(Engine::Transform& transform, float x) {
    Engine::Vector3 position = transform.localPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace

// With a scale factor of 1 and a screen 1080 wide the distance is 1080, one full canvas width. It
// is measured once, so a later change of screen width does not reach it.
void GameSceneManager::Awake() {
    UIisBusy = false;
    slideDistance = PanelSeams::UIScaleFactor() * static_cast<float>(Engine::Screen::width());
    SetOverlayEnabled(false);
}

void GameSceneManager::Start() {
    Engine::Canvas::ForceUpdateCanvases();
    Invoke([this] { SetUpScenes(); }, SET_UP_DELAY);
}

// Numbers the panels by list position and spaces their x positions one slide distance apart: at
// 1080 they become 0, 1080, 2160, 3240 and 4320. No entry may be null here.
void GameSceneManager::SetUpScenes() {
    for (std::size_t i = 0; i < sceneList.size(); ++i) {
        SceneModel& scene = *sceneList[i];
        scene.order = static_cast<int>(i);
        for (std::size_t j = 0; j < scene.sceneObjsXPos.size(); ++j) {
            scene.sceneObjsXPos[j] = slideDistance * static_cast<float>(j);
        }
        // A panel opened before the set-up keeps its slide: parking it now
        // would leave it hidden but marked open behind the blur.
        if (scene.isOpen) continue;
        if (Engine::GameObject* panel = scene.panelObject.Get()) {
            panel->transform()->SetLocalPosition({slideDistance, 0, 0});
            panel->SetActive(false);
        }
    }
}

// Index 1 redirects two names only: "colonies" opens "colonies2", while "research" with 1 opens
// "research" itself. Index 10 closes, and with closeAll the name is ignored. Both closings pass
// false, so panels marked unclosable close as well.
void GameSceneManager::SceneOpener(const std::string& sceneName, int sceneIndex, bool closeAll) {
    if (sceneIndex == SECOND_PAGE_INDEX && sceneName == "colonies") {
        OpenScene(NamedScene("colonies2"), closeAll);
    } else if (sceneIndex == SECOND_PAGE_INDEX && sceneName == "shipping") {
        OpenScene(NamedScene("shipping2"), closeAll);
    } else if (sceneIndex == CLOSE_INDEX) {
        if (closeAll) {
            CloseScenes(false);
        } else {
            CloseScene(NamedScene(sceneName), false);
        }
    } else {
        OpenScene(NamedScene(sceneName), closeAll);
    }
}

// Callers pass names of the list; an unknown one is reported and then opens
// or closes nothing.
GameSceneManager::Scene GameSceneManager::NamedScene(const std::string& sceneName) const {
    Scene scene = GetScene(sceneName);
    if (scene == nullptr) Engine::Log::Warning("[GameSceneManager] No panel named \"" + sceneName + "\"");
    return scene;
}

// The others are closed before the checks, so they go even when the requested panel is null or
// clicks are disabled. If the panel itself was open, that step closes it and it slides in afresh;
// without closeOthers it is left alone.
void GameSceneManager::OpenScene(const Scene& scene, bool closeOthers) {
    if (closeOthers) CloseScenes(false);
    if (scene == nullptr || scene->isOpen || disableBuildingClick) return;

    // Must follow CloseScenes, which switches the overlay off and, with the last panel, the blur.
    SetOverlayEnabled(true);
    ActivateBlur();
    PlaySound(OPEN_SOUND);
    scene->isOpen = true;
    openedScenes.push_back(scene);
    if (Engine::GameObject* panel = scene->panelObject.Get()) {
        StopSlides(*panel);
        RecordSlide(*panel, StartCoroutine(OpenSlide(scene)));
    }
    Analytics::AnalyticsManager::PanelOpenEvent.Fire(scene->name);
}

void GameSceneManager::CloseScenes(bool checkClosable) {
    // Iterates over a copy because CloseScene erases from openedScenes, which would invalidate the
    // loop's iterators.
    const std::vector<Scene> opened = openedScenes;
    for (const Scene& scene : opened) CloseScene(scene, checkClosable);
}

// It does not ask whether the panel is open: a closed one is closed again,
// with its event, its sound and its slide.
void GameSceneManager::CloseScene(const Scene& scene, bool checkClosable) {
    if (scene == nullptr || (checkClosable && !scene->isClosable)) return;

    // Listeners run while the flag is still set, so CheckSceneOpen still answers true for a panel
    // that was open.
    OnSceneClosed.Invoke(scene->name);
    scene->isOpen = false;
    std::erase(openedScenes, scene);
    if (Engine::GameObject* panel = scene->panelObject.Get()) {
        StopSlides(*panel);
        RecordSlide(*panel, StartCoroutine(CloseSlide(scene)));
    }
    SetOverlayEnabled(false);
    if (openedScenes.empty()) DisableBlur();
    Analytics::AnalyticsManager::PanelClosedEvent.Fire(scene->name);
    PlaySound(CLOSE_SOUND);
}

// Stopping a slide leaves its tween running; the newer slide's tween is
// applied after it each frame, so the newer one decides where the panel is.
Engine::Coroutine GameSceneManager::OpenSlide(Scene scene) {
    scene->isSliding = true;
    const Engine::Ref<Engine::GameObject> panel = scene->panelObject;
    // Starts from the right edge even if the panel was caught halfway out.
    SetLocalX(*panel->transform(), slideDistance);
    panel->SetActive(true);
    auto tween = Engine::Tweens::LocalMoveX(panel->transform(), 0, sceneOpenSpeed);
    tween->SetUpdate(true);
    // A named awaiter: g++ 12 destroys a temporary one twice when a stopped
    // routine is torn down.
    const Engine::WaitWhile sliding([tween] { return tween->IsActive(); });
    co_await sliding;
    scene->isSliding = false;
}

// The scene is passed by value so that the coroutine holds its own share of it while suspended.
// Unlike the opening, this slide starts from wherever the panel stands.
Engine::Coroutine GameSceneManager::CloseSlide(Scene scene) {
    scene->isSliding = true;
    const Engine::Ref<Engine::GameObject> panel = scene->panelObject;
    auto tween = Engine::Tweens::LocalMoveX(panel->transform(), slideDistance, sceneCloseSpeed);
    tween->SetUpdate(true);
    const Engine::WaitWhile sliding([tween] { return tween->IsActive(); });
    co_await sliding;
    // Reached only when the slide runs to its end: reopening stops this routine first, so the
    // panel is not hidden under the new slide. The object may be gone after the wait, hence the
    // check.
    if (panel) panel->SetActive(false);
    scene->isSliding = false;
}

void GameSceneManager::StopSlides(const Engine::GameObject& panel) {
    const auto found = runningAnimations.find(panel.GetInstanceID());
    if (found == runningAnimations.end()) return;
    for (const Engine::CoroutineHandle handle : found->second) StopCoroutine(handle);
}

void GameSceneManager::RecordSlide(const Engine::GameObject& panel, Engine::CoroutineHandle handle) {
    runningAnimations[panel.GetInstanceID()].push_back(handle);
}

GameSceneManager::Scene GameSceneManager::GetScene(const std::string& sceneName) const {
    const auto found = std::find_if(sceneList.begin(), sceneList.end(),
                                    [&](const Scene& scene) { return scene != nullptr && scene->name == sceneName; });
    return found != sceneList.end() ? *found : nullptr;
}

bool GameSceneManager::CheckSceneOpen(const std::string& sceneName) const {
    const Scene scene = GetScene(sceneName);
    return scene != nullptr && scene->isOpen;
}

// Goes by the flags, which drop when a close begins, so a panel still sliding out does not count.
bool GameSceneManager::IsAnySceneOpen() const {
    return std::any_of(sceneList.begin(), sceneList.end(),
                       [](const Scene& scene) { return scene != nullptr && scene->isOpen; });
}

bool GameSceneManager::IsBlurOpen() const { return blurObject && blurObject->activeSelf(); }

void GameSceneManager::ActivateBlur() {
    if (blurObject) blurObject->SetActive(true);
}

void GameSceneManager::DisableBlur() {
    if (blurObject) blurObject->SetActive(false);
}

void GameSceneManager::ActivateLoadingScreen() {
    // Asks for the hierarchy state because the screen shows only with its parent on; if either is
    // off, both are switched on.
    if (!loadingScreen || loadingScreen->activeInHierarchy()) return;
    loadingScreen->SetActive(true);
    if (Engine::Transform* parent = loadingScreen->transform()->parent()) parent->gameObject()->SetActive(true);
}

void GameSceneManager::DisableLoadingScreen() {
    if (!loadingScreen || !loadingScreen->activeInHierarchy()) return;
    loadingScreen->SetActive(false);
    if (Engine::Transform* parent = loadingScreen->transform()->parent()) parent->gameObject()->SetActive(false);
}

// Only entries present when SetUpScenes runs get spaced positions; one added afterwards keeps its
// five zeros. After a set-up of 49 panels its order is 49, one above the last one's 48.
void GameSceneManager::AddSceneToList(const Scene& sceneModel) {
    if (sceneModel == nullptr) return;
    // The list is never empty here in the game; an empty one starts at 0.
    sceneModel->order = sceneList.empty() ? 0 : sceneList.back()->order + 1;
    sceneModel->sceneObjsXPos.assign(XPOS_COUNT, 0.0f);
    sceneList.push_back(sceneModel);
}

void GameSceneManager::SetOverlayEnabled(bool enabled) {
    if (closeOverlay) closeOverlay->SetEnabled(enabled);
}

}  // namespace Ondara
