/*
 * Finds a picture by a linear search for the exact name, so the first entry wins when a name
 * occurs twice.
 */
#include "LiveOps/Boosts/BoostIconManager.h"

#include <stdexcept>

namespace Ondara::Boosts {

const std::string& BoostIconManager::GetBoostIcon(const std::string& boostName) const {
    for (const BoostIcon& icon : boostIcons) {
        if (icon.boostName == boostName) return icon.sprite;
    }
    throw std::out_of_range("No picture for the boost \"" + boostName + "\".");
}

}  // namespace Ondara::Boosts
