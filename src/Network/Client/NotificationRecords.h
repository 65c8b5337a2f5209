/*
 * Bodies and answers for scheduling and withdrawing a push notification. A create request wraps a
 * ScheduleDto, whose key names the notification; a cancel request carries a key directly, beside
 * the same kind of id. The two answer types list no fields.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/RecordJson.h"

namespace Ondara::Network::Client {

// Which push notification the backend is to send, and when (UTC, seven
// fraction digits and "Z").
struct ScheduleDto {
    // Plain text, unlike the DateTimeOffset in DatabaseTimeDto, so whoever fills it has to produce
    // the format; nothing in this record checks it.
    std::optional<std::string> Time;
    std::optional<std::string> NotificationKey;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.ScheduleDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"time", &ScheduleDto::Time, Presence::REQUIRED},
            Field{"notificationKey", &ScheduleDto::NotificationKey, Presence::REQUIRED},
        };
    }
};

// Only the id is REQUIRED by the table; schedule and payload may each be left out.
struct CreateNotificationRequestDto {
    std::optional<std::string> OnesignalId;
    // A nested record with its own table: once a schedule is present, both its time and its key
    // are REQUIRED.
    std::optional<ScheduleDto> Schedule;
    std::optional<std::string> Payload;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.CreateNotificationRequestDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"onesignalId", &CreateNotificationRequestDto::OnesignalId, Presence::REQUIRED},
            Field{"schedule", &CreateNotificationRequestDto::Schedule, Presence::OPTIONAL},
            Field{"payload", &CreateNotificationRequestDto::Payload, Presence::OPTIONAL},
        };
    }
};

// Names no member: whatever the backend answers lands in AdditionalProperties.
struct CreateNotificationResponseDto {
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.CreateNotificationResponseDto";
    static constexpr auto Fields() { return std::tuple{}; }
};

struct CancelNotificationRequestDto {
    std::optional<std::string> OnesignalId;
    // Sits at the top level here, whereas the create request has the same JSON name inside
    // "schedule".
    std::optional<std::string> NotificationKey;
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.CancelNotificationRequestDto";
    static constexpr auto Fields() {
        return std::tuple{
            Field{"onesignalId", &CancelNotificationRequestDto::OnesignalId, Presence::REQUIRED},
            Field{"notificationKey", &CancelNotificationRequestDto::NotificationKey, Presence::REQUIRED},
        };
    }
};

// Same shape as the create answer, but a type of its own, so a reading error names the right
// record through FullName.
struct CancelNotificationResponseDto {
    Json AdditionalProperties = Json::object();

    static constexpr const char* FullName = "Ondara.Network.Client.CancelNotificationResponseDto";
    // An empty tuple means no named fields, so no member can be missing from the answer.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Ondara::Network::Client
