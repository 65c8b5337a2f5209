/*
 * Turns a drill coating into its text name through a switch.
 */
#include "Foundation/Utils/DrillCoatingType.h"

#include <stdexcept>

std::string DrillCoatingTypeExtensions::ToDescriptionString(DrillCoatingType type) {
    switch (type) {
        case DrillCoatingType::BASIC: return "drill_coating";
        case DrillCoatingType::SUPER: return "super_drill_coating";
        case DrillCoatingType::MEGA: return "mega_drill_coating";
    }
    // Kept outside the switch, with no default case, so compilers can warn when a new enumerator
    // lacks a name.
    throw std::invalid_argument("Not a drill coating type: " + std::to_string(static_cast<int>(type)));
}
