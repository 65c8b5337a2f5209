/*
 * Gives the save cycle a game object of its own and returns the new component to the caller.
 */
#include "Foundation/Storage/StorageSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

SaveManagerScript* AddSaveCycleToGameScene() {
    return Engine::GameObject::Create("SaveManagerScript")->AddComponent<SaveManagerScript>();
}

}  // namespace Ondara
