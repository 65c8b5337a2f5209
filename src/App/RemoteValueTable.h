#pragma once

#include <vector>

#include "Foundation/Config/RemoteValueRow.h"

namespace Ondara::App {

// Which manager's field takes which remote value, in the order of the hand-out.
std::vector<RemoteValueRow> RemoteValueTable();

}  // namespace Ondara::App
