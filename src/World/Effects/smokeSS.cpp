/*
 * Counts frames in name until it meets horizon; each capture moves horizon on, until it lies past
 * the last frame.
 */
#include "World/Effects/smokeSS.h"

#include <string>

#include "Engine/Render/ScreenCapture.h"

namespace Ondara {

void smokeSS::Start() { horizon = FIRST_FRAME; }

void smokeSS::Update() {
    if (name == horizon && name <= LAST_FRAME) {
        Engine::ScreenCapture::CaptureScreenshot("tt" + std::to_string(horizon / EVERY));
        horizon += EVERY;
    }
    ++name;
}

}  // namespace Ondara
