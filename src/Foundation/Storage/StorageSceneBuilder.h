#pragma once

namespace Ondara {

class SaveManagerScript;

// Adds the save cycle to the game scene being built. The subsystems fill in
// their parts of the copy with SaveManagerScript::SetStep.
SaveManagerScript* AddSaveCycleToGameScene();

}  // namespace Ondara
