/*
 * Checks how the client's records turn into JSON text and back, and how call parameters turn into
 * URL text. A test fills a record or parses a JSON value, passes it through WriteRecord and
 * ToJsonText or through ReadRecord, and compares the exact text, the value or the exception type.
 * The expected strings pin member order, number form and the handling of absent and null members,
 * so a renamed or reordered member fails here. The tests need no server and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Net/UriEscape.h"
#include "Network/Client/AuthRecords.h"
#include "Network/Client/ControllerClient.h"
#include "Network/Client/NotificationRecords.h"
#include "Network/Client/PresenceRecords.h"
#include "Network/Client/Promo.h"
#include "Network/Client/User.h"

namespace Testing {
namespace {

using namespace Ondara::Network::Client;

TEST(RecordJsonTest, NumbersAreWrittenWithAFractionAndReadFromAnyForm) {
    struct Row {
        double value;
        const char* written;
    };
    // A whole number gains ".0", so it stays a floating-point number in the text. 1e20 already
    // prints with an exponent and gets nothing added.
    for (const Row& row : {Row{12, "12.0"}, Row{57, "57.0"}, Row{2.5, "2.5"}, Row{0, "0.0"}, Row{-3, "-3.0"}, Row{1e20, "1e+20"},
                           Row{0.1, "0.1"}}) {
        MultiplePresenceRequestDto body;
        body.Ids = std::vector<double>{row.value};
        EXPECT_EQ(ToJsonText(WriteRecord(body)), std::string(R"({"ids":[)") + row.written + "]}");
        EXPECT_EQ(ReadRecord<MultiplePresenceRequestDto>(Json::parse(std::string(R"({"ids":[)") + row.written + "]}")).Ids->front(),
                  row.value);
    }
    // A number without a fraction parses as a JSON integer and must still fill the double member.
    EXPECT_EQ(ReadRecord<MultiplePresenceRequestDto>(Json::parse(R"({"ids":[57]})")).Ids->front(), 57.0);
}

TEST(RecordJsonTest, TheFourPresenceRulesOnReading) {
    // User: user_id required, username required-may-be-null, last_login
    // optional, vantoId optional-not-null.
    const Json base = Json::parse(R"({"user_id":1,"username":"a","created_on":null,"google_id":null,"apple_id":null,
        "device_id":"d","facebook_id":null,"onesignal_id":null,"region":null,"profile_picture_id":0,"idfa":null,"gaid":null,
        "appsflyer_id":null})");
    struct Row {
        const char* member;
        bool remove;  // else set to null
        bool reads;
    };
    // last_login and vantoId are not in base, so their absent rows read base unchanged. For null
    // the two part ways: last_login accepts it, vantoId throws.
    const Row rows[] = {
        {"user_id", true, false},   {"user_id", false, false},   {"username", true, false},   {"username", false, true},
        {"last_login", true, true}, {"last_login", false, true}, {"vantoId", true, true},     {"vantoId", false, false},
        {"device_id", true, false}, {"profile_picture_id", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.member) + (row.remove ? " absent" : " null"));
        // Each row edits its own copy, so one row's removal cannot leak into the next.
        Json json = base;
        if (row.remove) {
            json.erase(row.member);
        } else {
            json[row.member] = nullptr;
        }
        if (row.reads) {
            EXPECT_NO_THROW(ReadRecord<User>(json));
        } else {
            EXPECT_THROW(ReadRecord<User>(json), JsonSerializationException);
        }
    }
}

TEST(RecordJsonTest, WritingFollowsTheTableOrderAndThePresenceRules) {
    CreateUserDto signUp;
    signUp.Device_id = "d";
    signUp.Google_id = "g";
    signUp.Region = "";
    // The empty region is written because it holds a value, while unset optional members vanish.
    // profile_picture_id was not set and still goes out as 0.0.
    EXPECT_EQ(ToJsonText(WriteRecord(signUp)), R"({"device_id":"d","google_id":"g","region":"","profile_picture_id":0.0})");

    User user;
    user.Device_id = "d";
    // Required-may-be-null members go out as null; optional ones are left out.
    EXPECT_EQ(ToJsonText(WriteRecord(user)),
              R"({"user_id":0.0,"username":null,"created_on":null,"google_id":null,"apple_id":null,"device_id":"d",)"
              R"("facebook_id":null,"onesignal_id":null,"region":null,"profile_picture_id":0.0,"idfa":null,"gaid":null,)"
              R"("appsflyer_id":null})");
    user.Device_id.reset();
    // device_id may not be null, unlike username above, so an unset value stops the writing.
    EXPECT_THROW(WriteRecord(user), JsonSerializationException);

    CreateNotificationRequestDto schedule;
    schedule.OnesignalId = "os";
    EXPECT_EQ(ToJsonText(WriteRecord(schedule)), R"({"onesignalId":"os"})");
}

TEST(RecordJsonTest, InvalidUtf8InAValueIsReplacedNotThrown) {
    UpdateUserDto rename;
    // The literal is split because a hex escape swallows the hex digits that follow it, and b is
    // one. The lone byte 0xFF becomes U+FFFD, the bytes EF BF BD.
    rename.Username = std::string("a\xFF") + "b";
    EXPECT_EQ(ToJsonText(WriteRecord(rename)), "{\"profile_picture_id\":0.0,\"username\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(RecordJsonTest, DateTimesKeepTheirOffset) {
    struct Row {
        const char* text;
        const char* written;
        int offsetMinutes;
    };
    // Times are not converted to UTC. "-0330" reads as -(3 * 60 + 30) = -210 minutes and gains a
    // colon when written; Z is written as +00:00.
    for (const Row& row : {Row{"2026-12-18T09:30:00+02:00", "2026-12-18T09:30:00+02:00", 120},
                           Row{"2026-12-18T09:30:00.1234567Z", "2026-12-18T09:30:00.1234567+00:00", 0},
                           Row{"2026-12-18T09:30:00-0330", "2026-12-18T09:30:00-03:30", -210}}) {
        const auto time = ReadRecord<DatabaseTimeDto>(Json{{"time", row.text}});
        EXPECT_EQ(time.Time.offset.Ticks() / Engine::TimeSpan::TICKS_PER_MINUTE, row.offsetMinutes) << row.text;
        EXPECT_EQ(WriteRecord(time)["time"], row.written);
    }
    EXPECT_THROW(ReadRecord<DatabaseTimeDto>(Json{{"time", "yesterday"}}), JsonSerializationException);
    EXPECT_THROW(ReadRecord<DatabaseTimeDto>(Json{{"time", 5}}), JsonSerializationException);
}

TEST(RecordJsonTest, ParameterValuesAndTheirEscaping) {
    struct Row {
        double value;
        const char* text;
    };
    // Parameters are not formatted like JSON numbers: 42 has no ".0", and 1e15 gets a capital E,
    // while the fifteen digits just below it are written out.
    for (const Row& row : {Row{42, "42"}, Row{0, "0"}, Row{-7, "-7"}, Row{2.5, "2.5"}, Row{1e15, "1E+15"}, Row{999999999999999, "999999999999999"}}) {
        EXPECT_EQ(ControllerClient::ConvertToString(row.value), row.text);
    }
    EXPECT_EQ(ControllerClient::ConvertToString(true), "true");
    EXPECT_EQ(ControllerClient::ConvertToString(std::optional<std::string>()), "");
    EXPECT_EQ(Engine::EscapeUriDataString("a/b c"), "a%2Fb%20c");
    EXPECT_EQ(Engine::EscapeUriDataString("A-z_0.9~"), "A-z_0.9~");
    // Escaping works on UTF-8 bytes, so one two-byte character becomes two escapes.
    EXPECT_EQ(Engine::EscapeUriDataString("\xC3\xBC?&="), "%C3%BC%3F%26%3D");
}

}  // namespace
}  // namespace Testing
