/*
 * Fits an image's pixels-per-unit multiplier to the screen's shape at start, so 1080 by 2160 gives
 * 0.5; a later change of size goes unnoticed.
 */
#include "Interface/Components/PixelsPerUnitAspectRatioFitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Screen.h"

namespace Ondara {

void PixelsPerUnitAspectRatioFitter::Start() {
    auto* image = gameObject()->GetComponent<Engine::Image>();
    if (image == nullptr || Engine::Screen::height() <= 0) return;
    image->pixelsPerUnitMultiplier = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

}  // namespace Ondara
