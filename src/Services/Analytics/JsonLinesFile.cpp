#include "Services/Analytics/JsonLinesFile.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"

namespace Services {

JsonLinesFile::JsonLinesFile(std::filesystem::path filePath) : path(std::move(filePath)) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) noexcept {
    try {
        // Invalid UTF-8 in a game text must not make the writer throw.
        const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!stream.is_open()) stream.open(path, std::ios::out | std::ios::app | std::ios::binary);
        stream << text << '\n';
        // One flush per line: a crash or a kill keeps every event written so far.
        stream.flush();
        if (stream) return;
        stream.clear();
        stream.close();
    } catch (...) {
        // Falls through to the report below.
    }
    if (failureReported) return;
    failureReported = true;
    try {
        Engine::Log::Warning("[Analytics] Could not write to " + Engine::Application::PathForLog(path) + "; its events are lost.");
    } catch (...) {
    }
}

}  // namespace Services
