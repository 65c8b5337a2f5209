#pragma once

namespace Ondara {

// Adds the tasks and the tutorial to the game scene being built.
void AddTasksToGameScene();

}  // namespace Ondara
