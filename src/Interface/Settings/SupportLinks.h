#pragma once

#include <string>

namespace Ondara::SupportLinks {

// Where the settings and rate-us panels send mails and players: one place, placeholder
// defaults until the maker's own addresses are filled in (see README).
inline constexpr const char* SUPPORT_EMAIL = "support@ondara.example";
inline constexpr const char* FACEBOOK_URL = "https://ondara.example/facebook";
inline constexpr const char* DISCORD_URL = "https://ondara.example/discord";
inline constexpr const char* INSTAGRAM_URL = "https://ondara.example/instagram";
// The game's store page, where the desktop sends a good rating.
inline constexpr const char* STORE_PAGE_URL = "https://ondara.example/store";

// Percent-encodes everything but the unreserved characters (letters, digits,
// "-", ".", "_", "~"), so a space is "%20", never "+".
std::string EscapeURL(const std::string& text);

// "mailto:<support>?subject=<escaped subject>&body=<body as given>".
std::string SupportMailLink(const std::string& subject, const std::string& escapedBody);

}  // namespace Ondara::SupportLinks
