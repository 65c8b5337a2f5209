#pragma once

namespace Ondara {

class InfoPanelManager;

// The shared info popup on its own canvas above the panels, hidden until a
// panel opens it, and the manager that opens it.
InfoPanelManager* AddInfoPopup();

}  // namespace Ondara
