#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Ondara::Localization::Display {

// One row of the settings' language list: its check mark shows while its
// locale is the selected one, and its button selects it.
class LocalizationItemDisplay : public Engine::Behaviour {
public:
    std::string languageName;  // the locale code the row selects
    Engine::Ref<Engine::GameObject> checkImage;

    void Refresh();
    void SetLanguage();

protected:
    void Start() override { Refresh(); }
};

}  // namespace Ondara::Localization::Display
