#include "Interface/Settings/LowResPanelChecker.h"

#include "Engine/Time/Time.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

void LowResPanelChecker::Start() {
    Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
    if (database != nullptr && database->GetInt(Storage::LocalData::LowFpsSetting) == 1) return;
    StartCoroutine(Sample());
}

// Frame time without the time scale, and frames of no length left out: a
// paused game must not read as infinitely fast or as slow.
Engine::Coroutine LowResPanelChecker::Sample() {
    float elapsed = 0;
    while (elapsed < SAMPLE_SECONDS) {
        const float frame = Engine::Time::unscaledDeltaTime();
        if (frame > 0) {
            totalFps += 1 / frame;
            totalFrameCount += 1;
            elapsed += frame;
        }
        co_await Engine::WaitForEndOfFrame();
    }
    if (totalFrameCount > 0 && minFps > totalFps / totalFrameCount) SoundSeams::FpsDropped().Invoke();
}

void LowResPanelChecker::CloseLowFpsPanel() {
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->SceneOpener(PANEL, 10, true);
}

}  // namespace Ondara
