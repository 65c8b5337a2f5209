#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "LiveOps/Boosts/Boost.h"

namespace Ondara::Boosts {

// Reads the boost catalogue once per app run: the remote "boostsyaml" when it
// holds a sound document, else the built-in resource. The document and its
// boosts stay cached for the rest of the run, across scene loads.
class BoostSerializer {
public:
    static constexpr const char* ResourcesBoostsPath = "Ondara/Boosts/boosts";
    static constexpr const char* REMOTE_KEY = "boostsyaml";
    static constexpr double REMOTE_WAIT_SECONDS = 5;

    static BoostSerializer& Instance();

    // The built-in document's text; empty (and tried again next time) when missing.
    static std::optional<std::string> BoostsYamlFile();
    // The cached document, loaded on the first call; null when neither the
    // remote text nor the resource gives a sound document.
    static Engine::Task<std::shared_ptr<BoostsYaml>> CachedData();
    Engine::Task<void> LoadBoosts();

    // A catalogue read from text: the document when it fits the schema and
    // holds sound values, else the reason it was refused.
    struct ReadResult {
        std::shared_ptr<BoostsYaml> document;
        std::string error;
    };
    static ReadResult Read(const std::string& text);
};

}  // namespace Ondara::Boosts
