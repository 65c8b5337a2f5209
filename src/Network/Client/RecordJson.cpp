#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

void Detail::ThrowKind(const char* expected, const Json& found) {
    throw JsonSerializationException(std::string("Expected ") + expected + ", found " + found.type_name() + ".");
}

std::string ToJsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace {

// The text with each ill-formed part of its UTF-8 replaced by one U+FFFD,
// as a UTF-8 text reader decodes it: the JSON writer's replacing escape,
// read back.
std::string ReplaceIllFormedUtf8(std::string_view text) {
    const std::string quoted = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(quoted).get<std::string>();
}

}  // namespace

Json ParseJsonDocument(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // Most answers are well formed; only a failed read pays for the decoding.
        const std::string decoded = ReplaceIllFormedUtf8(text);
        if (decoded == text) throw JsonSerializationException(error.what());
        try {
            return Json::parse(decoded);
        } catch (const Json::exception& again) {
            throw JsonSerializationException(again.what());
        }
    }
}

}  // namespace Ondara::Network::Client
