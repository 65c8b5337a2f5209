#pragma once

#include "Economy/Views/WelcomeBackData.h"
#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The welcome-back popup (World's WelcomeBackDisplay) as the solar panels fill it.
class WelcomeBackView : public Engine::SingletonView<WelcomeBackView> {
public:
    virtual void SetData(const UI::Data::WelcomeBackData& data) = 0;
};

}  // namespace Ondara
