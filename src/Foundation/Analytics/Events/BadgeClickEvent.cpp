/*
 * Builds a badge click's two names from the special event and the badge size, then fires under
 * both, with the bundle as an optional parameter.
 */
#include "Foundation/Analytics/Events/BadgeClickEvent.h"

#include <algorithm>

namespace Ondara::Analytics::Events {

void BadgeClickEvent::Fire(const std::string& specialEvent) const { FireBadge(specialEvent, {}); }

void BadgeClickEvent::Fire(const std::string& specialEvent, const std::string& bundle) const {
    FireBadge(specialEvent, {GameEventParameter("Bundle", bundle)});
}

void BadgeClickEvent::FireBadge(const std::string& specialEvent, std::vector<GameEventParameter> parameters) const {
    std::string firebaseName = specialEvent;
    // With size "Big", "Summer Sale" gives "Summer_Sale_Big_Badge" here and "Summer Sale Big
    // Badge" below.
    std::replace(firebaseName.begin(), firebaseName.end(), ' ', '_');
    firebaseName += std::string("_") + size + "_Badge";
    const std::string facebookName = specialEvent + " " + size + " Badge";
    FireWithNames(firebaseName, facebookName, std::move(parameters), true, true);
}

}  // namespace Ondara::Analytics::Events
