#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Ondara {

class CrashlyticsInit;

// One line of the hand-out of remote values to the managers: the manager that
// takes it (its class name and whether its Instance is live), the keys it
// reads and the write of its field. Consecutive rows of one manager form its
// step; a row without keys closes a step (a log line).
struct RemoteValueRow {
    std::string manager;
    std::function<bool()> managerLive;
    std::vector<std::string> keys;
    std::function<void(const CrashlyticsInit&)> write;
};

}  // namespace Ondara
