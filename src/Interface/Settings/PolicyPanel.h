#pragma once

namespace Ondara {

struct PanelsScene;

// The privacy-policy panel's card: the consent text and the agree button the
// wallet waits for before game time runs.
void FillPolicyPanel(const PanelsScene& panels);

}  // namespace Ondara
