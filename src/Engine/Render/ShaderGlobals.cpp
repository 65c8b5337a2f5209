/*
 * Keeps shader values in the current runtime, where a name's id is its index into one vector of
 * values. The float calls go through the vector calls and use x. Time is computed on each read,
 * not stored.
 */
#include "Engine/Render/ShaderGlobals.h"

#include <unordered_map>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

struct Globals {
    std::unordered_map<std::string, int> ids;
    std::vector<ShaderVector> values;
};

Globals& State() { return Runtime::Require().GetExtension<Globals>(); }

// The lookup registers the time name on first use, so even a read can add a slot.
bool IsTime(int id) { return id == Shader::PropertyToID(Shader::TIME); }

}  // namespace

int Shader::PropertyToID(const std::string& name) {
    Globals& globals = State();
    // The new id is the size before the append below, so ids and values must grow together: the
    // first name gets 0, the next 1.
    const auto [entry, added] = globals.ids.try_emplace(name, static_cast<int>(globals.values.size()));
    if (added) globals.values.emplace_back();
    return entry->second;
}

void Shader::SetGlobalFloat(int id, float value) { SetGlobalVector(id, {value, 0, 0, 0}); }

void Shader::SetGlobalVector(int id, ShaderVector value) {
    Globals& globals = State();
    // The time vector follows the clock; nothing overwrites it.
    if (id < 0 || static_cast<std::size_t>(id) >= globals.values.size() || IsTime(id)) return;
    globals.values[static_cast<std::size_t>(id)] = value;
}

float Shader::GetGlobalFloat(int id) { return GetGlobalVector(id).x; }

ShaderVector Shader::GetGlobalVector(int id) {
    if (IsTime(id)) {
        // At t = 20 this gives (1, 20, 40, 60).
        const float t = Time::timeSinceLevelLoad();
        return {t / 20, t, 2 * t, 3 * t};
    }
    const Globals& globals = State();
    if (id < 0 || static_cast<std::size_t>(id) >= globals.values.size()) return {};
    return globals.values[static_cast<std::size_t>(id)];
}

}  // namespace Engine
