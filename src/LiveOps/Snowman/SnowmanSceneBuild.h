#pragma once

namespace Engine {
class Transform;
}

namespace Ondara::Snowman {

// The snowman's manager over the colony's snowman model, its stage panel
// (the named panel "snowmanpanel") with the snowy backdrop behind it, the
// chest panel, and the reward of the snowman's rewarded ads.
void AddSnowmanToGameScene(Engine::Transform* root);

}  // namespace Ondara::Snowman
