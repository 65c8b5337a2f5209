#pragma once

namespace Ondara {

class GameSceneManager;

// The random offer's panel "rewarded" (the reward and the watch button) and
// the claim panel that comes up once the video was watched, both wired to
// the notification rail.
void BuildRewardedPanels(GameSceneManager& navigator);

}  // namespace Ondara
