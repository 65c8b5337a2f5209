/*
 * Turns a remote JSON text into the map of windows that events look up by name. Awake starts one
 * fetch, which waits for the text, raises retrievedData and replaces EventDates with what
 * ParseEventDates accepts. An entry passes only as a whole, with ReadDate bringing each of its
 * four dates to UTC. Until the fetch has finished, readers must cope with a map that lacks their
 * event.
 */
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "Engine/Platform/Log.h"
#include "Engine/Text/Abbreviate.h"
#include "Engine/Text/DateText.h"
#include "Foundation/Config/RemoteText.h"

namespace Ondara {

namespace {

constexpr const char* LOG_PREFIX = "[SpecialEventDateConfigHelper] ";

// A date of the document in UTC: "Z" or an offset names an instant, a
// text without either is device-local time. None when it does not parse.
std::optional<Engine::DateTime> ReadDate(const nlohmann::json& entry, const char* member) {
    const auto found = entry.find(member);
    // A missing member is no error: as an end date the minimum keeps the window shut, as a start
    // date it sets no lower limit.
    if (found == entry.end()) return Engine::DateTime::MinValue;
    if (!found->is_string()) return std::nullopt;
    Engine::DateTime value;
    if (!Engine::Text::TryParseIso8601(found->get<std::string>(), value)) return std::nullopt;
    if (value.Kind() == Engine::DateTimeKind::UTC) return value;
    // A local time near the edge of the date range can fall outside it once shifted to UTC; that
    // counts as unreadable.
    try {
        return value.ToUniversalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string SpecialEventDateConfigHelper::SpecialEventDateConfig::ToString() const {
    using Engine::Text::FormatInvariantDate;
    return "EventStartDate: " + FormatInvariantDate(EventStartDate) + "\nEventEndDate:" + FormatInvariantDate(EventEndDate) +
           "\nDiscountStartDate: " + FormatInvariantDate(DiscountStartDate) +
           "\nDiscountEndDate: " + FormatInvariantDate(DiscountEndDate);
}

SpecialEventDateConfigHelper::EventDateMap SpecialEventDateConfigHelper::ParseEventDates(const std::string& text) {
    EventDateMap dates;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
    // and so takes the branch below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "The event dates are no JSON object: " + Engine::Text::Abbreviate(text));
        return dates;
    }
    for (const auto& [name, entry] : document.items()) {
        if (!entry.is_object()) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "The dates of " + Engine::Text::Abbreviate(name) + " are no object; the event stays closed.");
            continue;
        }
        const auto start = ReadDate(entry, "EventStartDate");
        const auto end = ReadDate(entry, "EventEndDate");
        const auto discountStart = ReadDate(entry, "DiscountStartDate");
        const auto discountEnd = ReadDate(entry, "DiscountEndDate");
        if (!start || !end || !discountStart || !discountEnd) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "A date of " + Engine::Text::Abbreviate(name) + " is no ISO 8601 date; the event stays closed.");
            continue;
        }
        dates[name] = SpecialEventDateConfig{*start, *end, *discountStart, *discountEnd};
    }
    return dates;
}

void SpecialEventDateConfigHelper::Awake() {
    retrievedData = false;
    // Without a token: the dates are fetched once per run, whatever scene runs.
    FetchFirebaseData().Forget();
}

Engine::Task<void> SpecialEventDateConfigHelper::FetchFirebaseData() {
    auto remote = AwaitRemoteText(REMOTE_KEY, REMOTE_WAIT_SECONDS);
    const std::string text = co_await remote;
    // The object may be gone after the wait, so the code from here on goes through Instance and
    // not through this.
    SpecialEventDateConfigHelper* helper = Instance;
    // Dates already given (a test's) are kept.
    if (helper == nullptr || helper->retrievedData) co_return;
    // Raised before the text is looked at: an empty text also counts as retrieved and leaves
    // EventDates as it was, while a text that is no JSON object replaces it with an empty map.
    helper->retrievedData = true;
    if (text.empty()) co_return;
    helper->EventDates = ParseEventDates(text);
    for (const auto& [name, dates] : helper->EventDates) Engine::Log::Info(LOG_PREFIX + name + "\n" + dates.ToString());
}

}  // namespace Ondara
