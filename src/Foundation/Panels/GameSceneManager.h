#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Opens and closes the game scene's named panels ("scenes"): a panel slides in
// from the right over the blurred backdrop and out again, on unscaled time,
// with a sound and an analytics event each way. Also holds the busy overlay
// and the flag the HUD buttons raise while held.
class GameSceneManager : public Engine::SceneSingleton<GameSceneManager> {
public:
    // One panel of the list.
    struct SceneModel {
        std::string name;
        int order = 0;
        Engine::Ref<Engine::GameObject> panelObject;
        std::vector<float> sceneObjsXPos;
        bool isOpen = false;
        bool isSliding = false;
        bool isClosable = true;
    };
    using Scene = std::shared_ptr<SceneModel>;

    // SceneOpener's index: 1 the second page of "colonies" and "shipping", 10 closes.
    static constexpr int SECOND_PAGE_INDEX = 1;
    static constexpr int CLOSE_INDEX = 10;
    static constexpr int CLOSE_ALL_INDEX = CLOSE_INDEX;
    static constexpr int XPOS_COUNT = 5;

    static constexpr const char* OPEN_SOUND = "sceneforward1";
    static constexpr const char* CLOSE_SOUND = "sceneback1";

    Engine::Event<const std::string&> OnSceneClosed;
    std::vector<Scene> sceneList;
    // The panel canvas's raycast receiver (the overlay behind the panels).
    Engine::Ref<Engine::Behaviour> closeOverlay;
    Engine::Ref<Engine::GameObject> loadingScreen;
    Engine::Ref<Engine::GameObject> blurObject;
    float slideDistance = 0;
    bool UIisBusy = false;
    bool disableBuildingClick = false;
    std::vector<Scene> openedScenes;
    std::map<std::uint64_t, std::vector<Engine::CoroutineHandle>> runningAnimations;  // by the panel object's id
    float sceneOpenSpeed = 0.5f;
    float sceneCloseSpeed = 0.33f;

    void SceneOpener(const std::string& sceneName, int sceneIndex, bool closeAll);
    void OpenScene(const Scene& scene, bool closeOthers);
    void CloseScenes(bool checkClosable);
    void SceneCloser(bool checkClosable) { CloseScenes(checkClosable); }
    void CloseScene(const Scene& scene, bool checkClosable);

    // The first panel of that exact name; null when none has it.
    Scene GetScene(const std::string& sceneName) const;
    bool CheckSceneOpen(const std::string& sceneName) const;
    bool IsAnySceneOpen() const;
    bool IsBlurOpen() const;
    void ActivateBlur();
    void DisableBlur();
    void ActivateLoadingScreen();
    void DisableLoadingScreen();

    // A panel made at run time joins the end of the list.
    void AddSceneToList(const Scene& sceneModel);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetUpScenes();
    Scene NamedScene(const std::string& sceneName) const;
    void StopSlides(const Engine::GameObject& panel);
    void RecordSlide(const Engine::GameObject& panel, Engine::CoroutineHandle handle);
    Engine::Coroutine OpenSlide(Scene scene);
    Engine::Coroutine CloseSlide(Scene scene);
    void SetOverlayEnabled(bool enabled);
};

}  // namespace Ondara
