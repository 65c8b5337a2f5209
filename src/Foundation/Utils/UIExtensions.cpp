/*
 * Writes the given alpha straight into an image's colour, without clamping.
 */
#include "Foundation/Utils/UIExtensions.h"

#include "Engine/UI/Image.h"

namespace Ondara::Extensions {

void UIExtensions::SetAlpha(Engine::Image& image, float alpha) { image.color.a = alpha; }

}  // namespace Ondara::Extensions
