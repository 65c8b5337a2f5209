#pragma once

namespace Ondara::Tasks::Tutorial {

class TutorialManager;

// The tutorial's part of the game scene: the toolkit with its message bar,
// fingers, blocker and task card, and the runner with its eleven steps. The
// task strip must stand already (the card takes its place); with the
// development switch set the runner starts disabled.
TutorialManager* AddTutorialToGameScene(bool disableTutorial);

}  // namespace Ondara::Tasks::Tutorial
