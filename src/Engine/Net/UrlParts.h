#pragma once

#include <optional>
#include <string>

namespace Engine {

// The scheme and host of an absolute URL as libcurl reads it (lower case;
// an IPv6 host without its brackets), so a check sees the host a request
// would really reach, not a prefix of the text.
struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> ParseUrl(const std::string& url);

}  // namespace Engine
