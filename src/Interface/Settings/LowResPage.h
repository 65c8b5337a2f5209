#pragma once

namespace Ondara {

class LowResPanelChecker;

// The frame-rate watcher and the panel that tells the player the game
// switched itself to low-performance mode.
LowResPanelChecker* AddLowResPanel();

}  // namespace Ondara
