#pragma once

#include <cstdint>

#include "Engine/UI/Graphic.h"

namespace Engine {

// Softens what is drawn below it inside its rectangle (a blurred backdrop);
// its colour tints the result. The blurred picture is taken when the graphic
// is enabled and kept while it stays shown, so what moves below it stands
// still behind the blur; RefreshBackdrop takes a new one.
class Blur : public Graphic {
public:
    float blurRadius = 8;  // canvas units

    // The next frame blurs what is below it then, and keeps that.
    void RefreshBackdrop() { ++generation; }
    // Which picture the renderer is to show: changes on each enable and refresh.
    std::uint64_t snapshot() const { return (GetInstanceID() << 32) | generation; }

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;

protected:
    void OnEnable() override { RefreshBackdrop(); }

private:
    std::uint32_t generation = 0;
};

}  // namespace Engine
