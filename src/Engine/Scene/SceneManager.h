#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"

namespace Engine {

// Static access to the current runtime's scenes. Scenes are built by code: a
// builder per build index creates the scene's objects. Loading a scene
// destroys every object of the old one except those kept by
// DontDestroyOnLoad, then runs the builder; a load happens at the start of
// the next frame.
class SceneManager {
public:
    static void RegisterScene(int buildIndex, std::string name, SceneLoader::Builder builder);
    static void LoadScene(int buildIndex);
    // progress rises over a few frames to 0.9 and stays there until
    // allowSceneActivation is true; then the scene activates and isDone is set.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    // Raised after a scene has been built.
    static Event<const Scene&>& sceneLoaded();
};

}  // namespace Engine
