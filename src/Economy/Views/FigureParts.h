#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace Ondara {

class BuildingPathView;

// The parts of the economy's figures that belong to the world: the walker an
// astronaut carries and the path along a building or a conveyor. The world's
// scene contributor fills them in; a part left empty is not added.
struct FigureParts {
    std::function<void(Engine::GameObject* astronaut)> addWalker;
    std::function<BuildingPathView*(Engine::GameObject* holder)> addPath;
};

}  // namespace Ondara
