#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "Engine/World/Material.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Planets {

// One planet of the catalogue.
struct PlanetData {
    std::string name;
    Engine::Ref<Engine::GameObject> planetModel;
    std::string icon;
    Engine::Ref<Engine::GameObject> mapObject;
    double requiredColonyValue = 0;
    Engine::Color roadColor = Engine::Color::white();
    std::string mineralName;
    double mineralValue = 0;  // money per gram
    std::string mineralSprite;
    // What the colony's mineral pieces (the cart's load, the crane's gems) are made of.
    std::shared_ptr<Engine::Material> mineralMaterial;
    int planetIndex = 0;
    int PlanetStorySitu = 0;
    Storage::StoredKey StoredKey;
};

}  // namespace Ondara::Planets
