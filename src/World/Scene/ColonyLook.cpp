/*
 * Supplies the planet colours and the default scenery of the colony. PlanetPalette picks from a
 * fixed table by index, while Default starts from the values in the struct and appends rocks,
 * craters and crystals to props. Nothing is random, and each entry is filled by position, so the
 * order of Prop's fields must match these lists.
 */
#include "World/Scene/ColonyLook.h"

#include <cmath>

namespace Ondara {

ColonyLook::Palette ColonyLook::PlanetPalette(int planetIndex) {
    static constexpr Palette PALETTES[] = {
        {{214, 146, 98, 255}, {190, 122, 82, 255}, {150, 94, 70, 255}, {34, 30, 84, 255}, {250, 170, 120, 255}},
        {{176, 182, 196, 255}, {150, 156, 174, 255}, {110, 114, 132, 255}, {14, 18, 46, 255}, {120, 140, 200, 255}},
        {{122, 186, 150, 255}, {98, 160, 128, 255}, {70, 120, 100, 255}, {20, 40, 70, 255}, {150, 220, 210, 255}},
        {{220, 196, 120, 255}, {196, 170, 100, 255}, {150, 124, 80, 255}, {60, 30, 70, 255}, {250, 200, 140, 255}},
        {{186, 140, 200, 255}, {160, 116, 178, 255}, {110, 80, 130, 255}, {20, 16, 50, 255}, {230, 150, 200, 255}},
    };
    const int count = static_cast<int>(std::size(PALETTES));
    // The second modulo brings negative indices into range: -1 gives -1 + 5 = 4, the last palette,
    // and 7 gives 2.
    return PALETTES[((planetIndex % count) + count) % count];
}

ColonyLook ColonyLook::Default() {
    ColonyLook look;
    // Rocks and craters around the colony, placed by a fixed pattern so every
    // run looks the same.
    const Engine::Vector3 rocks[] = {{-20, 0, 4},  {-12, 0, -8}, {18, 0, 2},  {24, 0, 12}, {-22, 0, 30},
                                     {30, 0, 30},  {-6, 0, 34},  {14, 0, 40}, {-28, 0, 14}, {6, 0, -10}};
    for (std::size_t i = 0; i < std::size(rocks); ++i) {
        // Multiplying by 37 scrambles the last digit, so the ten rocks get ten different sizes
        // from 0.8 to 2.3; rock 1 gets 0.8 + 7 / 6, about 1.97.
        const float size = 0.8f + static_cast<float>((i * 37) % 10) / 6;
        look.props.push_back({Shape::ROCK, rocks[i] + Engine::Vector3(0, size * 0.25f, 0), {size * 1.3f, size, size * 1.1f},
                              {0, static_cast<float>(i) * 47, 0}, {0, 0, 0, 0}});
    }
    const Engine::Vector3 craters[] = {{16, 0, -4}, {-16, 0, 8}, {22, 0, 24}, {-2, 0, 26}, {-26, 0, -4}};
    for (std::size_t i = 0; i < std::size(craters); ++i) {
        // Diameters cycle through 2.5, 3.5 and 4.5.
        const float size = 2.5f + static_cast<float>(i % 3);
        look.props.push_back({Shape::CYLINDER, craters[i], {size, 0.04f, size}, {}, {0, 0, 0, 0}, true});
    }
    // Crystals between the rocket, the cave and the colonies, in clusters of three.
    const Engine::Vector3 clusters[] = {{-15, 0, 3}, {9, 0, 5}, {-8, 0, -4}};
    const Engine::Color32 crystal{120, 230, 255, 255};
    for (std::size_t i = 0; i < std::size(clusters); ++i) {
        for (int k = 0; k < 3; ++k) {
            // Heights fall from 2.6 to 2.0 and 1.4. Half the height goes into the offset because a
            // shape is placed by its centre, which keeps the bases near the ground.
            const float height = 2.6f - 0.6f * static_cast<float>(k);
            const Engine::Vector3 offset(0.7f * static_cast<float>(k) - 0.5f, height / 2, 0.5f * static_cast<float>(k % 2));
            look.props.push_back({Shape::CONE, clusters[i] + offset, {0.9f, height, 0.9f},
                                  {12.0f * static_cast<float>(k) - 10, static_cast<float>(i) * 40, 8}, crystal, false, true});
        }
    }
    return look;
}

}  // namespace Ondara
