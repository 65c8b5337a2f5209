#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

void Detail::ThrowKind(const char* expected, const Json& found) {
    throw JsonSerializationException(std::string("Expected ") + expected + ", found " + found.type_name() + ".");
}

std::string ToJsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Ondara::Network::Client
