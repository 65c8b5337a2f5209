#include "Network/NetworkSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

void AddNetworkToGameScene() {
    Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();
    SaveManagerScript::SetSessionCheck([] { return NetworkManager::Instance != nullptr; });
}

}  // namespace Ondara::Network
