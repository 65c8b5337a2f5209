#pragma once

namespace Ondara {
class GameSceneManager;
}

namespace Ondara::Tasks::UI {

// The HUD's task strip: the achievements button with its badge, the strip's
// toggle and the cells, under the HUD's top rows on the left.
void BuildTaskBar();
// The content of the named panel "tasksPanel" and its controller.
void BuildTasksPanel(GameSceneManager& navigator);

}  // namespace Ondara::Tasks::UI
