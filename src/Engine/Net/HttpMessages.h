#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Header lines in the order given; names compare without regard to case.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    // Replaces every earlier value of the name.
    void Set(std::string name, std::string value);
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);
    // The first value of the name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Entry>& entries() const { return lines; }
    bool empty() const { return lines.empty(); }

    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Entry> lines;
};

struct HttpRequestMessage {
    std::string method = "GET";
    std::string url;  // absolute http or https address
    HttpHeaders headers;
    std::optional<std::string> content;  // none: the request has no body
    std::string contentType;             // sent with the body
};

struct HttpResponseMessage {
    int statusCode = 0;
    HttpHeaders headers;  // of the final response, as received
    // Whether the answer carries content: a body, or at least a content type.
    bool hasContent = false;
    std::string body;
};

}  // namespace Engine
