#include "Foundation/Panels/PanelSeams.h"

namespace Ondara::PanelSeams {

// The panels canvas is built at one canvas unit per pixel until the
// interface's canvas scaler takes over.
float UIScaleFactor() { return 1.0f; }

}  // namespace Ondara::PanelSeams
