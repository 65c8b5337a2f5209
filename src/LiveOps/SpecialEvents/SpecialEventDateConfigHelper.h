#pragma once

#include <map>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Ondara {

// The live events' windows, read once per run from the remote value
// "specialEventDates" and kept across scene loads. Every date is held in UTC.
class SpecialEventDateConfigHelper : public Engine::PersistentSingleton<SpecialEventDateConfigHelper> {
public:
    static constexpr const char* REMOTE_KEY = "specialEventDates";
    // Offline the remote values never arrive: after this long the compiled-in dates serve.
    static constexpr double REMOTE_WAIT_SECONDS = 5;

    struct SpecialEventDateConfig {
        // A member that is missing stays at the minimum date.
        Engine::DateTime EventStartDate;
        Engine::DateTime EventEndDate;
        Engine::DateTime DiscountStartDate;
        Engine::DateTime DiscountEndDate;

        std::string ToString() const;
    };
    using EventDateMap = std::map<std::string, SpecialEventDateConfig>;

    EventDateMap EventDates;
    // Set once the remote value has been read, whether or not it was usable.
    bool retrievedData = false;

    // The dates of a remote document. An entry that is no object, or has a
    // date that is no ISO 8601 text, is dropped (logged) and the others kept;
    // a text that is no JSON object gives none (logged).
    static EventDateMap ParseEventDates(const std::string& text);

protected:
    void Awake() override;

private:
    Engine::Task<void> FetchFirebaseData();
};

}  // namespace Ondara
