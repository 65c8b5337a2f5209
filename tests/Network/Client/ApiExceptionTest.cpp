/*
 * Builds ApiException objects directly, without a backend, and checks the text they produce. The
 * message joins the given text, the status and at most 512 UTF-16 units of the response, while
 * Response keeps the body whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "Network/Client/ApiException.h"

namespace Testing {
namespace {

using Ondara::Network::Client::ApiException;
using Ondara::Network::Client::ApiExceptionWithResult;

TEST(ApiExceptionTest, TheMessageShowsTheFirst512UnitsAndResponseKeepsAll) {
    const std::string body(2000, 'x');
    const ApiException error("Case.", 500, body, {}, nullptr);
    EXPECT_EQ(std::string(error.what()), "Case.\n\nStatus: 500\nResponse: \n" + std::string(512, 'x'));
    EXPECT_EQ(error.Response, body);
    EXPECT_EQ(error.StatusCode, 500);
}

TEST(ApiExceptionTest, TheCutCountsSixteenBitUnits) {
    // 510 ASCII, then "é" (one unit, two bytes), then a character outside the
    // basic plane (two units): the cut keeps 511 units, never half a character.
    const std::string emoji = "\xF0\x9F\x9A\x80";
    // The emoji would fill units 512 and 513, so it is dropped entirely and the message stops at
    // 511.
    const std::string body = std::string(510, 'a') + "\xC3\xA9" + emoji + "tail";
    const ApiException error("Case.", 400, body, {}, nullptr);
    EXPECT_EQ(std::string(error.what()), "Case.\n\nStatus: 400\nResponse: \n" + std::string(510, 'a') + "\xC3\xA9");
    // Here 510 and 2 make exactly 512, so the emoji stays.
    const ApiException fits("Case.", 400, std::string(510, 'a') + emoji, {}, nullptr);
    EXPECT_EQ(std::string(fits.what()), "Case.\n\nStatus: 400\nResponse: \n" + std::string(510, 'a') + emoji);
}

TEST(ApiExceptionTest, AbsentResponseAndTheTextForm) {
    const ApiException none("Case.", 404, std::nullopt, {}, nullptr);
    EXPECT_EQ(std::string(none.what()), "Case.\n\nStatus: 404\nResponse: \n(null)");
    // The absent body is blank in the first part and "(null)" in the message.
    EXPECT_EQ(none.ToString(), "HTTP Response: \n\n\n\nOndara.Network.Client.ApiException: Case.\n\nStatus: 404\nResponse: \n(null)");
    const ApiException some("Case.", 500, "body", {}, nullptr);
    // 15 characters of label, two breaks, "body" and two more breaks make 23.
    EXPECT_EQ(some.ToString().substr(0, 23), "HTTP Response: \n\nbody\n\n");
}

TEST(ApiExceptionTest, TheTypedFormCarriesItsResult) {
    // Status and headers are read through the base type, as a handler for ApiException would see
    // them.
    const ApiExceptionWithResult<int> error("Case.", 409, "x", {{"A", {"1"}}}, 42, nullptr);
    const ApiException& base = error;
    EXPECT_EQ(error.Result, 42);
    EXPECT_EQ(base.StatusCode, 409);
    EXPECT_EQ(base.Headers.at("A").front(), "1");
}

}  // namespace
}  // namespace Testing
