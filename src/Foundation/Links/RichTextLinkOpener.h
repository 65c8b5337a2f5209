#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/PointerEventData.h"

namespace Ondara {

// Sits on a rich text whose <link> ids are web addresses: a tap on a link
// opens it in the system browser. Only http and https addresses are opened.
class RichTextLinkOpener : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;

    // Opens the address if it is a web one; anything else is logged and left.
    static bool OpenLink(const std::string& address);

protected:
    // The text must take taps for its links to.
    void Awake() override;
};

}  // namespace Ondara
