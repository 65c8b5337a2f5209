/*
 * Reads and writes the desktop store's ledger as a JSON document with three lists: unfinished,
 * owned and subscriptions. Load hands the whole text to Parse, whose small helpers throw at the
 * first entry that does not fit, so one bad entry rejects the file and Load deals with it in one
 * place. Save builds the document anew from the three vectors and puts it in place by a rename.
 * The field names and the date format must stay in step between the two directions, or a ledger
 * written by Save will not load again.
 */
#include "Services/Store/StoreLedger.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"

namespace Services {

namespace {

constexpr const char* LOG_PREFIX = "[Store] ";

// The end date is left out when there is none. Parse insists on it for a subscription and ignores
// it for an owned product, so an entry in subscriptions needs its end set before it is saved.
nlohmann::ordered_json EntitlementJson(const StoreLedger::Entitlement& entry) {
    nlohmann::ordered_json json{{"product", entry.productId}, {"transaction", entry.transactionId}};
    if (entry.expiresUtc) json["expiresUtc"] = Engine::Text::FormatIso8601(*entry.expiresUtc);
    return json;
}

// An entry that is not an object has no fields to find, so it is refused with the same message as
// one that lacks the field.
std::string Text(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) throw std::runtime_error(std::string("missing ") + name);
    return found->get<std::string>();
}

Engine::DateTime Date(const nlohmann::json& object, const char* name) {
    Engine::DateTime value;
    if (!Engine::Text::TryParseIso8601(Text(object, name), value)) throw std::runtime_error(std::string("bad ") + name);
    return Engine::DateTime::SpecifyKind(value, Engine::DateTimeKind::UTC);
}

StoreLedger::Entitlement EntitlementFrom(const nlohmann::json& object, bool subscription) {
    StoreLedger::Entitlement entry{Text(object, "product"), Text(object, "transaction"), std::nullopt};
    if (subscription) entry.expiresUtc = Date(object, "expiresUtc");
    return entry;
}

// A missing list reads as empty, while a value of another type is refused. The empty array is
// static because a reference to it is returned and has to outlive the call.
const nlohmann::json& List(const nlohmann::json& document, const char* name) {
    static const nlohmann::json EMPTY = nlohmann::json::array();
    const auto found = document.find(name);
    if (found == document.end()) return EMPTY;
    if (!found->is_array()) throw std::runtime_error(std::string(name) + " is not a list");
    return *found;
}

StoreLedger Parse(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object()) throw std::runtime_error("not an object");
    StoreLedger ledger;
    for (const auto& entry : List(document, "unfinished")) {
        // The initializers follow Transaction's field order, transaction before product.
        // Entitlement has the two the other way round, and since both are strings the compiler
        // would not notice a swap.
        ledger.unfinished.push_back({Text(entry, "transaction"), Text(entry, "product"), Date(entry, "purchasedUtc")});
    }
    for (const auto& entry : List(document, "owned")) ledger.owned.push_back(EntitlementFrom(entry, false));
    for (const auto& entry : List(document, "subscriptions")) ledger.subscriptions.push_back(EntitlementFrom(entry, true));
    return ledger;
}

}  // namespace

StoreLedger StoreLedger::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // A file that could not be opened has left the stream failed. Throwing inside the try
        // sends that case down the same path as bad JSON.
        if (!in) throw std::runtime_error("cannot be read");
        return Parse(text.str());
    } catch (const std::exception& failure) {
        // The tick count in the name keeps ledgers set aside at different moments apart, so a
        // later one does not replace an earlier one.
        const std::filesystem::path aside =
            file.string() + ".broken-" + std::to_string(Engine::Clock::UtcNow().Ticks());
        std::filesystem::rename(file, aside, error);
        Engine::Log::Error(std::string(LOG_PREFIX) + "The ledger " + Engine::Application::PathForLog(file) +
                           " is unreadable (" + failure.what() + "); kept as " + Engine::Application::PathForLog(aside) +
                           ", starting empty.");
        return {};
    }
}

bool StoreLedger::Save(const std::filesystem::path& file) const {
    nlohmann::ordered_json document{{"unfinished", nlohmann::ordered_json::array()},
                                    {"owned", nlohmann::ordered_json::array()},
                                    {"subscriptions", nlohmann::ordered_json::array()}};
    for (const Transaction& entry : unfinished) {
        document["unfinished"].push_back({{"transaction", entry.transactionId},
                                          {"product", entry.productId},
                                          {"purchasedUtc", Engine::Text::FormatIso8601(entry.purchasedUtc)}});
    }
    for (const Entitlement& entry : owned) document["owned"].push_back(EntitlementJson(entry));
    for (const Entitlement& entry : subscriptions) document["subscriptions"].push_back(EntitlementJson(entry));

    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        // Closed before the check because buffered text may reach the disk only here, and a full
        // disk would show up only now.
        out.close();
        if (!out) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "Could not write " + Engine::Application::PathForLog(temporary));
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "Could not replace " + Engine::Application::PathForLog(file) + ": " +
                           error.message());
        return false;
    }
    return true;
}

}  // namespace Services
