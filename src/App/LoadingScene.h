#pragma once

namespace Ondara::App {

// Scene 0: the key store, the loader with its progress slider and spinner, and
// the seasonal skin over it.
void BuildLoadingScene();

}  // namespace Ondara::App
