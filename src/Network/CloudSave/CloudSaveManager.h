#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/UIText.h"

namespace Ondara::Network {

// The restore offer's panels ("backup", "backupYES", "backupNO") as the game
// scene holds them: the device's and the cloud's figures side by side, and the
// player's answer, which the session waits for.
class CloudSaveManager : public Engine::SceneSingleton<CloudSaveManager> {
public:
    using Json = nlohmann::ordered_json;

    bool IsCloudSaveAccepted = false;
    bool IsCloudSaveRejected = false;

    Engine::Ref<Engine::UIText> deviceAstronautText;
    Engine::Ref<Engine::UIText> deviceGemText;
    Engine::Ref<Engine::UIText> devicePrestigeText;
    Engine::Ref<Engine::UIText> devicePlanetText;
    Engine::Ref<Engine::UIText> cloudAstronautText;
    Engine::Ref<Engine::UIText> cloudGemText;
    Engine::Ref<Engine::UIText> cloudPrestigeText;
    Engine::Ref<Engine::UIText> cloudPlanetText;

    // The cloud side from the copy (an unreadable member counts as 0), the
    // device side from the key store.
    void SetCloudSaveDisplay(const Json& cloudSave);

    // The panels' buttons.
    void OpenCloudRestartScene();
    void OpenDontSaveScene();
    void OpenBackupPanel();
    void LoadCloudData() { IsCloudSaveAccepted = true; }
    void DontLoadCloudData() { IsCloudSaveRejected = true; }

private:
    // "Name (Planet 3)"; a planet index outside the list shows "? (Planet n)".
    static std::string PlanetLine(int mapIndex);
};

}  // namespace Ondara::Network
