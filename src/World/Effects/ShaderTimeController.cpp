/*
 * Copies the y component of the engine's shader time vector into a global float, so that portal
 * shaders can read it by name.
 */
#include "World/Effects/ShaderTimeController.h"

#include "Engine/Render/ShaderGlobals.h"

namespace Ondara {

int ShaderTimeController::PortalTimeId() { return Engine::Shader::PropertyToID(PORTAL_TIME); }

int ShaderTimeController::TimeId() { return Engine::Shader::PropertyToID(Engine::Shader::TIME); }

void ShaderTimeController::Update() {
    Engine::Shader::SetGlobalFloat(PortalTimeId(), Engine::Shader::GetGlobalVector(TimeId()).y);
}

}  // namespace Ondara
