#include "Interface/Galaxy/ShootingStarsAnim.h"

#include <memory>

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Galaxy/GalaxyRandom.h"

namespace Ondara {

void ShootingStarsAnim::Start() { StartCoroutine(Fly()); }

Engine::Coroutine ShootingStarsAnim::Fly() {
    while (true) {
        auto pause = Engine::WaitForSeconds(DrawRange(random, minTimeBetweenSpawns, maxTimeBetweenSpawns));
        co_await pause;
        auto* rect = Engine::RectTransform::Of(gameObject());
        rect->SetAnchoredPosition({START_X, DrawRange(random, minY, maxY)});
        const float scale = DrawRange(random, minScale, maxScale);
        transform()->SetLocalScale({scale, scale, transform()->localScale().z});
        // Shared with the tween, which may outlive a stopped routine.
        auto done = std::make_shared<bool>(false);
        Engine::Tweens::LocalMoveX(transform(), END_X, DrawRange(random, fastestStarSpeed, slowestStarSpeed))
            ->OnComplete([done] { *done = true; });
        // A named awaiter: g++ 12 may destroy an awaited temporary twice (here the captured pointer).
        auto arrived = Engine::WaitUntil([done] { return *done; });
        co_await arrived;
    }
}

}  // namespace Ondara
