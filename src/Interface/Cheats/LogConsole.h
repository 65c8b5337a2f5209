#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The in-game log console of development builds: the last lines of the
// game's log over the top of the screen, on a canvas of its own that the
// cheat mode shows or hides. Lines may come from any thread; the text is
// redrawn on the frame after they came.
class LogConsole : public Engine::SceneSingleton<LogConsole> {
public:
    static constexpr std::size_t SHOWN_LINES = 10;
    // Longer lines are cut, so each fits one row of the console.
    static constexpr std::size_t LINE_CHARACTERS = 84;

    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::UIText> text;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool changed = false;
    };
    std::shared_ptr<Lines> received = std::make_shared<Lines>();
    Engine::Log::Sink previousSink;
};

}  // namespace Ondara
