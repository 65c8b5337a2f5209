#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Engine {
class UIText;
}

namespace Ondara {

enum class UfoBankAnimSitu { stay = 0, opening = 1, closing = 2, open = 3 };

// The gem collector's HUD icon: while gems fly in it sinks a little and
// shrinks, shows what they bring, draws each gem up into itself with a pop,
// and half a second after the last one rises back.
class UfoBankAnim : public Engine::SceneSingleton<UfoBankAnim> {
public:
    struct GemModel {
        Engine::Ref<Engine::GameObject> gem;
        // The collector's gems this one brings; counted in when it lands.
        double magnitude = 0;
        bool landed = false;
    };

    UfoBankAnimSitu ufoBankAnimSitu = UfoBankAnimSitu::stay;
    // The "+N" of the gems flying in, shown while the icon is open.
    Engine::Ref<Engine::GameObject> gemText;
    // The collector's count under the icon; it pops as each gem lands.
    Engine::Ref<Engine::GameObject> textObj;
    Engine::Ref<Engine::GameObject> gemPref;
    std::vector<GemModel> gemList;
    float timer1 = 0;
    Engine::Ref<Engine::UIText> gainText;
    Engine::Ref<Engine::UIText> countText;

    // One more gem, bringing magnitude gems, to fly into the icon.
    void ReceivedGem(double magnitude);

protected:
    void Update() override;

private:
    static constexpr float OPEN_Y = -17;
    static constexpr float OPEN_SCALE = 0.8f;
    // Summed over one opening, for the "+N".
    double incoming = 0;
    // What the texts show, so they are rewritten only on a change.
    double shownCount = -1;
    double shownIncoming = -1;

    void MoveGems(float dt);
    void RedrawTexts();
};

}  // namespace Ondara
