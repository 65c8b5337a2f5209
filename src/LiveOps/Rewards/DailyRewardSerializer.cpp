/*
 * Turns the built-in YAML calendar into reward records and keeps both the text and the parsed
 * document for the app run. When nothing is cached, CachedData starts the chain: LoadDailyRewards
 * fetches the text, Read parses it, and SetCachedData stores the result. This state lives in a
 * runtime extension, so the static methods and the instance share it. A failed load is logged and
 * leaves the cached document as it was.
 */
#include "LiveOps/Rewards/DailyRewardSerializer.h"

#include <stdexcept>
#include <string>

#include <yaml-cpp/yaml.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara::Shop::DailyRewards::Serialization {

namespace {

constexpr const char* LOG_PREFIX = "[DailyRewardSerializer] ";

// What the app run keeps of the calendar.
struct CalendarCache {
    DailyRewardSerializer serializer;
    std::shared_ptr<Data::DailyRewardsYaml> cached;
    std::optional<std::string> resourceText;
};

CalendarCache& Cache() { return Engine::Runtime::Require().GetExtension<CalendarCache>(); }

// Refuses by throwing, which Read turns into an error text. The keys may come in either order;
// "type" is required, while a missing "value" leaves the record's default.
Data::DailyReward ReadReward(const YAML::Node& node) {
    if (!node.IsMap()) throw std::runtime_error("a daily reward is not a mapping");
    Data::DailyReward reward;
    bool typed = false;
    for (const auto& entry : node) {
        const std::string key = entry.first.as<std::string>();
        const YAML::Node& value = entry.second;
        if (key == "type") {
            const auto type = value.IsScalar() ? Enum::ParseDailyRewardType(value.Scalar()) : std::nullopt;
            if (!type) throw std::runtime_error("unknown daily reward type \"" + (value.IsScalar() ? value.Scalar() : "") + "\"");
            reward.Type = *type;
            typed = true;
        } else if (key == "value") {
            if (!value.IsScalar()) throw std::runtime_error("\"value\" is not a text");
            reward.Value = value.Scalar();
        } else {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
    if (!typed) throw std::runtime_error("a daily reward has no type");
    return reward;
}

}  // namespace

DailyRewardSerializer& DailyRewardSerializer::Instance() { return Cache().serializer; }

std::optional<std::string> DailyRewardSerializer::DailyRewardsYamlFile() {
    CalendarCache& cache = Cache();
    if (!cache.resourceText) {
        cache.resourceText = Engine::Resources::LoadText(ResourcesDailyRewardsPath);
        if (!cache.resourceText) Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "Daily rewards file couldn't find!"}));
    }
    return cache.resourceText;
}

std::shared_ptr<Data::DailyRewardsYaml> DailyRewardSerializer::CachedData() {
    // A failed load leaves the cache empty, so the caller gets null and the next call tries and
    // logs again.
    if (!Cache().cached) Instance().LoadDailyRewards();
    return Cache().cached;
}

void DailyRewardSerializer::SetCachedData(std::shared_ptr<Data::DailyRewardsYaml> data) { Cache().cached = std::move(data); }

// Loads even when a document is already cached; holders of the old shared pointer keep the old
// calendar.
void DailyRewardSerializer::LoadDailyRewards() {
    const std::optional<std::string> text = DailyRewardsYamlFile();
    if (!text) return;
    ReadResult result = Read(*text);
    if (!result.document) {
        Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "Daily rewards could not be read: ", result.error}));
        return;
    }
    // The count has to be logged first, because the move below empties the pointer.
    Engine::Log::Info(Engine::Text::Concat(
        {LOG_PREFIX, std::to_string(result.document->DailyRewards.size()), " daily rewards have been successfully loaded!"}));
    SetCachedData(std::move(result.document));
}

// All or nothing: one bad entry or key refuses the whole calendar. Merely skipping an entry would
// shift the number of every later day.
DailyRewardSerializer::ReadResult DailyRewardSerializer::Read(const std::string& text) {
    try {
        const YAML::Node root = YAML::Load(text);
        if (!root.IsMap()) throw std::runtime_error("the document is not a mapping");
        auto document = std::make_shared<Data::DailyRewardsYaml>();
        for (const auto& entry : root) {
            const std::string key = entry.first.as<std::string>();
            if (key != "dailyRewards") throw std::runtime_error("unknown key \"" + key + "\"");
            // A bare "dailyRewards:" reads as an empty list; the manager then stays uninitialized,
            // since it needs at least one entry.
            if (entry.second.IsNull()) continue;
            if (!entry.second.IsSequence()) throw std::runtime_error("\"dailyRewards\" is not a list");
            for (const auto& node : entry.second) document->DailyRewards.push_back(ReadReward(node));
        }
        return {std::move(document), {}};
    } catch (const std::exception& failure) {
        return {nullptr, failure.what()};
    }
}

}  // namespace Ondara::Shop::DailyRewards::Serialization
