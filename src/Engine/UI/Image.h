#pragma once

#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine {

// A picture by sprite id (resources/<id>.png for the desktop renderer), or a
// plain rectangle of its colour when the id is empty; FILLED shows only the
// left fillAmount of it.
class Image : public Graphic {
public:
    enum class Type { SIMPLE, FILLED };

    std::string sprite;
    Type type = Type::SIMPLE;
    float fillAmount = 1;
    float cornerRadius = 0;
    // Sprite pixels per UI unit for a sliced sprite's borders; the renderers
    // draw sprites unsliced, so it changes nothing drawn yet.
    float pixelsPerUnitMultiplier = 1;

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;
};

}  // namespace Engine
