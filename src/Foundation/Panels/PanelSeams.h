#pragma once

namespace Ondara::PanelSeams {

// The navigator's view of parts of the interface that are built later; each
// answers sensibly while its owner is absent.

// The UI scale factor of the interface's canvas scaler (1 until it exists):
// canvas units per screen pixel, so that scale × screen width is the panel
// canvas's width.
float UIScaleFactor();

}  // namespace Ondara::PanelSeams
