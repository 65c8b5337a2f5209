#pragma once

#include <string>

enum class DrillCoatingType { BASIC = 0, SUPER = 1, MEGA = 2 };

class DrillCoatingTypeExtensions {
public:
    // "drill_coating", "super_drill_coating", "mega_drill_coating"; any other
    // value throws std::invalid_argument.
    static std::string ToDescriptionString(DrillCoatingType type);
};
