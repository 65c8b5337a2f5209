/*
 * Loads fonts from JSON records in batches, one frame hook behind the request. LoadAssetsAsync
 * only queues an operation; Update, run by the hook that Current installs, resolves each queued
 * address through Load and then marks the operation done. Load remembers successes by address, so
 * repeated requests share one FontAsset.
 */
#include "Engine/Fonts/FontLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Engine {

FontLibrary::FontLibrary() {
    regular.name = "Regular";
    bold.name = "Bold";
}

FontLibrary& FontLibrary::Current() {
    Runtime& runtime = Runtime::Require();
    // Looking for an existing instance first keeps the hook below from being added again on later
    // calls.
    if (FontLibrary* found = runtime.FindExtension<FontLibrary>()) return *found;
    FontLibrary& made = runtime.GetExtension<FontLibrary>();
    runtime.AddFrameHook(Runtime::FramePhase::INPUT, [&made](Runtime&) { made.Update(); });
    return made;
}

std::shared_ptr<const FontLibrary::LoadOperation> FontLibrary::LoadAssetsAsync(const std::vector<std::string>& addresses) {
    auto operation = std::make_shared<LoadOperation>();
    for (const std::string& address : addresses) {
        // Repeated addresses are dropped here, so {a, b, a} becomes {a, b} and the result keeps
        // first-seen order.
        if (std::find(operation->addresses.begin(), operation->addresses.end(), address) == operation->addresses.end()) {
            operation->addresses.push_back(address);
        }
    }
    pending.push_back(operation);
    return operation;
}

void FontLibrary::Update() {
    std::vector<std::shared_ptr<LoadOperation>> due;
    // The queue is emptied before any load runs, so a request made from within a record reader
    // waits for the next Update instead of growing the vector being walked.
    due.swap(pending);
    for (const auto& operation : due) {
        for (const std::string& address : operation->addresses) {
            if (FontAsset* asset = Load(address)) operation->assets.push_back(asset);
        }
        operation->done = true;
    }
}

FontAsset* FontLibrary::Load(const std::string& address) {
    // Only successes are recorded here, so an address that failed is read again when next
    // requested.
    for (const auto& [known, asset] : byAddress) {
        if (known == address) return asset;
    }
    const std::optional<std::string> text = readRecord ? readRecord(address) : Resources::LoadText(address);
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // object test just as missing text does.
    const nlohmann::json record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The object test must come first: value() throws on any other JSON type.
    if (!record.is_object() || !record.value("name", nlohmann::json()).is_string() ||
        !record.value("files", nlohmann::json()).is_array()) {
        Log::Warning("[Fonts] No font record at " + address);
        return nullptr;
    }
    for (const nlohmann::json& candidate : record["files"]) {
        if (!candidate.is_string()) continue;
        std::error_code error;
        const std::filesystem::path file = candidate.get<std::string>();
        // The error_code overload makes an unreadable path count as absent instead of throwing.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        // Growing a deque at its end leaves existing elements in place, so pointers already handed
        // out stay valid.
        FontAsset& asset = loaded.emplace_back();
        asset.name = record["name"].get<std::string>();
        asset.file = file;
        const nlohmann::json face = record.value("face", nlohmann::json(0));
        // A face that is not an integer, or is negative, becomes 0.
        asset.faceIndex = face.is_number_integer() ? std::max(0, face.get<int>()) : 0;
        byAddress.emplace_back(address, &asset);
        return &asset;
    }
    Log::Warning("[Fonts] None of the files of " + address + " is installed; its texts fall back to other fonts");
    return nullptr;
}

}  // namespace Engine
