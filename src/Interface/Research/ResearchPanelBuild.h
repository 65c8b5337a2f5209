#pragma once

namespace Ondara {

class GameSceneManager;

// Fills the named panel "research" with its two tabs (basic and advanced
// research), the buy-count selector and the two recycled lists, and hands the
// lists and tabs to the research managers.
void BuildResearchPanel(GameSceneManager& navigator);

}  // namespace Ondara
