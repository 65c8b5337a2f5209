#pragma once

namespace Engine {
class Image;
}

namespace Ondara::Extensions {

class UIExtensions {
public:
    // Sets the alpha of the image's colour; red, green and blue are kept.
    static void SetAlpha(Engine::Image& image, float alpha);
};

}  // namespace Ondara::Extensions
