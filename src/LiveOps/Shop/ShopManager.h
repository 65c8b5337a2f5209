#pragma once

#include "Engine/Core/PersistentSingleton.h"

namespace Ondara::Shop {

// Keeps the shop document's holder alive across scene loads; its start is
// usually what loads the document.
class ShopManager : public Engine::PersistentSingleton<ShopManager> {
protected:
    void Start() override;
};

}  // namespace Ondara::Shop
