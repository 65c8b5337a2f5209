#pragma once

namespace Ondara::ResearchIcons {

// Registers a flat picture for every research item of the current scene
// under the item's picture ids: a basic item's picture, and an epic item's
// picture with its normal and upgraded looks (the upgraded one in a gold
// ring with a spark). An item whose name has no motif of its own gets the flask.
void RegisterAll();

}  // namespace Ondara::ResearchIcons
