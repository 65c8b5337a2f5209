/*
 * Turns a tap on rich text into opening the link under it. The click handler finds the link by
 * position and passes its id to OpenLink, which checks the scheme before handing the address to
 * the platform. OpenLink is static and needs no text, so other code can call it directly.
 */
#include "Foundation/Links/RichTextLinkOpener.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/TextHitTest.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

namespace {

// Comparing an upper-cased copy lets a scheme written "Https" pass, while the caller's address
// keeps its own case.
bool IsWebAddress(const std::string& address) {
    const std::string upper = Engine::Text::ToUpperInvariant(address);
    return upper.starts_with("HTTP://") || upper.starts_with("HTTPS://");
}

}  // namespace

void RichTextLinkOpener::Awake() {
    if (auto* text = gameObject()->GetComponent<Engine::UIText>()) text->raycastTarget = true;
}

void RichTextLinkOpener::OnPointerClick(Engine::PointerEventData& data) {
    const Engine::UIText* text = gameObject()->GetComponent<Engine::UIText>();
    if (text == nullptr) return;
    // A tap that hits no link gives an empty result and does nothing.
    if (const auto link = Engine::TextHitTest::LinkAt(*text, data.position)) OpenLink(*link);
}

bool RichTextLinkOpener::OpenLink(const std::string& address) {
    // Texts come from the localized content: a link there must not start anything but the browser.
    if (!IsWebAddress(address)) {
        Engine::Log::Warning(Engine::Text::Concat({"[RichTextLinkOpener] Not a web address, left alone: ", address}));
        return false;
    }
    if (Engine::Application::OpenURL(address)) return true;
    Engine::Log::Warning(Engine::Text::Concat({"[RichTextLinkOpener] Could not open ", address}));
    return false;
}

}  // namespace Ondara
