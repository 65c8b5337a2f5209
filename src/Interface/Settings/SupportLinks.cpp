/*
 * Builds mailto links, escaping the subject itself but appending the body unchanged, so callers
 * must pass the body through EscapeURL first.
 */
#include "Interface/Settings/SupportLinks.h"

#include "Engine/Net/UriEscape.h"

namespace Ondara::SupportLinks {

std::string EscapeURL(const std::string& text) { return Engine::EscapeUriDataString(text); }

std::string SupportMailLink(const std::string& subject, const std::string& escapedBody) {
    return std::string("mailto:") + SUPPORT_EMAIL + "?subject=" + EscapeURL(subject) + "&body=" + escapedBody;
}

}  // namespace Ondara::SupportLinks
