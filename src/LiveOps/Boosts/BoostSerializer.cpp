/*
 * Loads the boost catalogue from YAML and keeps it for the app run. CachedData is the entry point:
 * its first caller runs LoadBoosts, later callers wait for that load or get the stored result.
 * LoadBoosts tries the remote text and falls back to the built-in resource, and both go through
 * Read, which parses strictly and then runs Check. A document is taken whole or refused whole, so
 * one bad boost rejects its entire source.
 */
#include "LiveOps/Boosts/BoostSerializer.h"

#include <cmath>
#include <set>

#include <yaml-cpp/yaml.h>

#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Config/RemoteText.h"

namespace Ondara::Boosts {

namespace {

constexpr const char* LOG_PREFIX = "[BoostSerializer] ";

// What the app run keeps of the catalogue.
struct CatalogueCache {
    BoostSerializer serializer;
    std::shared_ptr<BoostsYaml> cached;
    // Filled on the first successful read; a failed read leaves it empty.
    std::optional<std::string> resourceText;
    // Set while a load is under way, so that a second caller waits instead of starting another.
    bool loading = false;
    // Means the attempt has finished, not that it succeeded: cached may still be null.
    bool loaded = false;
};

// The cache hangs on the runtime rather than on a scene object, which is what carries it across
// scene loads.
CatalogueCache& Cache() { return Engine::Runtime::Require().GetExtension<CatalogueCache>(); }

bool IsBlank(const std::string& text) { return Engine::Text::TrimWhiteSpace(text).empty(); }

float ReadNumber(const YAML::Node& value, const std::string& key) {
    if (!value.IsScalar()) throw std::runtime_error("\"" + key + "\" is not a number");
    try {
        // The YAML forms .inf and .nan convert without an error here, which is why Check tests for
        // finite values.
        return value.as<float>();
    } catch (const YAML::Exception&) {
        throw std::runtime_error("\"" + key + "\" is not a number: " + value.Scalar());
    }
}

// Builds one boost from its mapping. A key that is left out keeps the default of Boost, while an
// unknown key throws, so a misspelt "durration" is reported instead of silently giving the default
// duration.
std::shared_ptr<Boost> ReadBoost(const YAML::Node& node) {
    if (!node.IsMap()) throw std::runtime_error("a boost is not a mapping");
    auto boost = std::make_shared<Boost>();
    for (const auto& entry : node) {
        const std::string key = entry.first.as<std::string>();
        const YAML::Node& value = entry.second;
        if (key == "name") {
            if (!value.IsScalar()) throw std::runtime_error("\"name\" is not a text");
            boost->Name = value.Scalar();
        } else if (key == "type") {
            // A list or mapping under "type" becomes nullopt too, and so ends in the same error as
            // an unknown word.
            const auto type = value.IsScalar() ? ParseBoostType(value.Scalar()) : std::nullopt;
            if (!type) throw std::runtime_error("unknown boost type \"" + (value.IsScalar() ? value.Scalar() : "") + "\"");
            boost->Type = *type;
        } else if (key == "multiplier") {
            boost->Multiplier = ReadNumber(value, key);
        } else if (key == "duration") {
            boost->Duration = ReadNumber(value, key);
        } else if (key == "cost") {
            boost->Cost = ReadNumber(value, key);
        } else {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
    return boost;
}

// The values the manager, the panel and the shop rely on.
void Check(const BoostsYaml& document) {
    std::set<std::string> names;
    for (const auto& boost : document.Boosts) {
        const std::string& name = boost->Name;
        // Boosts are looked up by name, so names must be unique; insert reports false in second
        // when the name is already in the set.
        if (!names.insert(name).second) throw std::runtime_error("the name \"" + name + "\" is given twice");
        if (!std::isfinite(boost->Multiplier)) throw std::runtime_error("\"" + name + "\" has no finite multiplier");
        if (!std::isfinite(boost->Duration) || boost->Duration < 0) throw std::runtime_error("\"" + name + "\" has a negative duration");
        if (!std::isfinite(boost->Cost) || boost->Cost < 0) throw std::runtime_error("\"" + name + "\" has a negative cost");
        // An instant boost pays at once and has nothing to run down, so a duration other than 0 is
        // refused.
        if (IsInstant(boost->Type) && boost->Duration != 0) throw std::runtime_error("the instant \"" + name + "\" has a duration");
    }
    // These boosts must be in the catalogue whatever else it holds; the boost panel, for one, asks
    // for DOUBLE_EARNING by name without a fallback.
    for (const char* required : {DOUBLE_EARNING, DRILL_COATING, SUPER_DRILL_COATING, MEGA_DRILL_COATING}) {
        if (names.count(required) == 0) throw std::runtime_error(std::string("\"") + required + "\" is missing");
    }
}

}  // namespace

BoostSerializer& BoostSerializer::Instance() { return Cache().serializer; }

std::optional<std::string> BoostSerializer::BoostsYamlFile() {
    CatalogueCache& cache = Cache();
    if (!cache.resourceText) {
        cache.resourceText = Engine::Resources::LoadText(ResourcesBoostsPath);
        if (!cache.resourceText) Engine::Log::Error("Boosts file couldn't find!");
    }
    return cache.resourceText;
}

BoostSerializer::ReadResult BoostSerializer::Read(const std::string& text) {
    try {
        const YAML::Node root = YAML::Load(text);
        if (!root.IsMap()) throw std::runtime_error("the document is not a mapping");
        auto document = std::make_shared<BoostsYaml>();
        for (const auto& entry : root) {
            const std::string key = entry.first.as<std::string>();
            if (key != "boosts") throw std::runtime_error("unknown key \"" + key + "\"");
            // A bare "boosts:" passes this point as an empty list and is then refused by Check for
            // its missing names.
            if (entry.second.IsNull()) continue;
            if (!entry.second.IsSequence()) throw std::runtime_error("\"boosts\" is not a list");
            for (const auto& node : entry.second) document->Boosts.push_back(ReadBoost(node));
        }
        Check(*document);
        return {std::move(document), {}};
    } catch (const std::exception& failure) {
        return {nullptr, failure.what()};
    }
}

Engine::Task<std::shared_ptr<BoostsYaml>> BoostSerializer::CachedData() {
    CatalogueCache& cache = Cache();
    if (!cache.loaded) {
        if (cache.loading) {
            // Waits on loaded rather than on cached, since cached stays null after a failed load
            // and the wait would not end.
            auto loaded = Engine::Async::WaitUntil([] { return Cache().loaded; });
            co_await loaded;
        } else {
            auto load = Instance().LoadBoosts();
            co_await load;
        }
    }
    co_return Cache().cached;
}

Engine::Task<void> BoostSerializer::LoadBoosts() {
    // Set before the first co_await; a caller arriving during the remote wait would otherwise
    // start a second load.
    Cache().loading = true;
    auto remoteText = AwaitRemoteText(REMOTE_KEY, REMOTE_WAIT_SECONDS);
    const std::string remote = co_await remoteText;

    ReadResult result;
    // A blank remote text means there is no override, so it goes to the built-in boosts without an
    // error in the log.
    if (!IsBlank(remote)) {
        result = Read(remote);
        if (!result.document) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "The remote boosts are refused (" + result.error +
                               "); the built-in boosts are used.");
        }
    }
    if (!result.document) {
        const std::optional<std::string> builtIn = BoostsYamlFile();
        result = Read(builtIn.value_or(""));
        if (!result.document) Engine::Log::Error(std::string(LOG_PREFIX) + "The built-in boosts are refused: " + result.error);
    }

    CatalogueCache& cache = Cache();
    // The result is stored before loaded is raised, because waiting callers read it as soon as
    // they see the flag. After a failure null is stored, and CachedData does not try again in this
    // run.
    cache.cached = result.document;
    cache.loading = false;
    cache.loaded = true;
    if (cache.cached) Engine::Log::Info(std::to_string(cache.cached->Boosts.size()) + " boosts have been successfully loaded!");
}

}  // namespace Ondara::Boosts
