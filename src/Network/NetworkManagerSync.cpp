// The sync loop: every 20 s of game time the key store goes up as the cloud
// copy of the save, then the server time, the leaderboard update and a
// presence heartbeat.
#include <cstdio>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Storage/DataParser.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Network/Client/ApiException.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

using Engine::CancellationToken;
using Engine::Task;
using Level = Engine::Log::Level;

namespace {
// "06/15/2021 14:05:09": month/day/year, 24-hour clock.
std::string FirstJoinText(const Engine::DateTime& time) {
    // The text needs 19 characters and the terminator for a four-digit year; snprintf cuts off
    // anything beyond the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(), time.Hour(),
                  time.Minute(), time.Second());
    return text;
}
// Rethrows the stored exception to learn its type. The pointer must not be null, since rethrowing
// a null one is undefined; the caller tests it first.
bool IsApiFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Client::ApiException&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

// Waits one period before the first pass and one after each pass, so the period runs from the end
// of a pass: if one takes 3 s, the next starts 23 s after it began. The loop has no exit of its
// own; a cancelled token ends it by exception.
Task<void> NetworkManager::UpdateDatabaseTask(CancellationToken token) {
    auto first = Engine::Async::Delay(SYNC_PERIOD_SECONDS, Engine::DelayType::SCALED, token);
    co_await first;
    while (true) {
        // Attempt hands the failure back as a value, so one bad pass is logged and the loop goes
        // on to the next.
        auto pass = Attempt(UpdateDatabase(true, token));
        const std::exception_ptr failure = co_await pass;
        // Stands before the log so that a cancelled pass ends the loop instead of being reported
        // as an update error.
        token.ThrowIfCancellationRequested();
        if (failure) {
            Log(std::string(IsApiFailure(failure) ? "An API error occured while updating database! Error: "
                                                  : "An unknown error occured while updating database! Error: ") +
                FailureText(failure));
        }
        auto wait = Engine::Async::Delay(SYNC_PERIOD_SECONDS, Engine::DelayType::SCALED, token);
        co_await wait;
    }
}

// With save set, the scene first writes its state into the key store; without it the store goes up
// as it stands. A failed upload or time request ends the pass, while the leaderboard and heartbeat
// steps go through AttemptLogged and their results are dropped.
Task<void> NetworkManager::UpdateDatabase(bool save, CancellationToken token) {
    if (save) {
        if (SaveManagerScript::Instance == nullptr) throw std::runtime_error("There is no save manager in this scene.");
        SaveManagerScript::Instance->SetSceneToSave();
    }
    if (Storage::LocalDatabase::Instance == nullptr) throw std::runtime_error("There is no key store.");
    // Must follow the scene's save, or the copy would hold the state of an earlier pass.
    std::string copy = Storage::DataParser::StoredKeysToJson(Storage::LocalDatabase::Instance->RegisteredKeys());
    auto upload = cloudSaveControllerClient->SaveCloudSaveAsync(std::move(copy), token);
    co_await upload;
    token.ThrowIfCancellationRequested();
    auto time = SetDatabaseTime(token);
    co_await time;
    auto leaderboard = UpdateLeaderboard(token);
    co_await leaderboard;
    auto heartbeat = SendHeartbeat(token);
    co_await heartbeat;
    Log("User data successfully updated in database!");
}

Task<void> NetworkManager::SetDatabaseTime(CancellationToken token) {
    auto request = appControllerClient->GetDatabaseTimeAsync(token);
    const Client::DatabaseTimeDto answer = co_await request;
    token.ThrowIfCancellationRequested();
    // The two values belong together: LastUpdate is the device's local time at which DatabaseDate,
    // the server's time, was taken over. Change one without the other and they no longer describe
    // the same moment.
    DatabaseDate = answer.Time.clockTime;
    LastUpdate = Engine::Clock::LocalNow();
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    // Written once, from the server's time and not the device clock. As the upload comes earlier
    // in the pass, a date set here can reach the cloud copy with the next pass at the earliest.
    if (store != nullptr && !store->HasData(Storage::LocalData::FirstJoinDate)) {
        store->Set(Storage::LocalData::FirstJoinDate, FirstJoinText(DatabaseDate));
    }
}

Task<void> NetworkManager::UpdateLeaderboard(CancellationToken token) {
    auto update = AttemptLogged(leaderboardControllerClient->UpdateAsync(token), "Couldn't update leaderboard!", token);
    co_await update;
}

Task<void> NetworkManager::SendHeartbeat(CancellationToken token) {
    auto beat = AttemptLogged(presenceControllerClient->HeartbeatAsync(token), "Couldn't send heartbeat!", token);
    co_await beat;
}

}  // namespace Ondara::Network
