#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/World/Material.h"

namespace Ondara {

// Santa's gift: his hands rise and squeeze, then a gem appears in his hands
// and in the sleigh, both glow, and after 3 s everything is as before.
class santaAnim : public Engine::Behaviour {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    Object prefGem;
    Object santaGlow, santaParent, carGlow, carParent;
    std::vector<Object> disableObjs;  // hidden while the gift shows
    std::shared_ptr<Engine::Material> defaultMat, legarmMat, packpackMat, bodyMat;
    Object astroParent;             // its children are the figure's parts
    std::vector<Object> handList;   // the first two are the hands
    bool perm = false;              // the gift runs; the scene switches it on
    int name = 0;

    static constexpr float RESET_DELAY = 3;

    void ResetAnim();

protected:
    void Update() override;

private:
    void Dress(const char* part, const std::shared_ptr<Engine::Material>& material) const;
    void GiveGifts();
};

}  // namespace Ondara
