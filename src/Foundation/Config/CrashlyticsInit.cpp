#include "Foundation/Config/CrashlyticsInit.h"

namespace Ondara {

std::string CrashlyticsInit::GetString(const std::string&) const { return {}; }

}  // namespace Ondara
