#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Foundation/Config/RemoteValueRow.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

namespace Ondara {

// Brings up the remote-configuration service once per app run, from the
// loading scene on: installs the fifty compiled-in defaults, fetches and
// activates the remote values, then, once the game scene runs, hands them to
// the managers row by row (waiting for each manager's Instance) and sets
// RemoteConfigFetched. Without a fetch the managers keep their own values.
// Remote values are outside input: a value that is no number, or one its field
// cannot hold, is replaced by its compiled-in default with a warning.
class CrashlyticsInit : public Engine::PersistentSingleton<CrashlyticsInit> {
public:
    static constexpr const char* LogPrefix = "[Firebase] ";
    using Defaults = std::vector<std::pair<std::string, Services::RemoteConfigDefault>>;

    // The compiled-in defaults, in the order they are installed.
    static const Defaults& CompiledDefaults();

    // The service of the current runtime; until one is given, the desktop's
    // reading remote_config.json in the data folder.
    static void UseService(std::shared_ptr<Services::RemoteConfigService> service);

    explicit CrashlyticsInit(std::vector<RemoteValueRow> distribution = {}) : distribution(std::move(distribution)) {}

    bool FirebaseInitialized() const { return firebaseInitialized; }
    bool RemoteConfigFetched() const { return remoteConfigFetched; }

    // The active value of a key: fetched, else compiled-in.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    // The active value read as a number, ',' taken for '.', invariant rules;
    // one that is not a finite number gives the compiled-in default.
    double ConvertDouble(const std::string& key) const;
    // ConvertDouble for a field of type Field (int: truncated toward zero,
    // float: narrowed): a negative value, or one the field cannot hold, gives
    // the compiled-in default.
    template <typename Field>
    Field FieldValue(const std::string& key) const;

protected:
    void Awake() override;

private:
    Engine::Task<void> StartUp(Engine::CancellationToken token);
    Engine::Task<void> InitializeRemoteConfig(Engine::CancellationToken token);
    Engine::Task<void> FetchComplete(Engine::CancellationToken token);
    // ConvertDouble within [low, high], else the compiled-in default.
    double CheckedNumber(const std::string& key, double low, double high) const;
    // The compiled-in default of a numeric key, with a warning saying why it stands in.
    double DefaultInstead(const std::string& key, const char* reason) const;

    std::vector<RemoteValueRow> distribution;
    bool firebaseInitialized = false;
    bool remoteConfigFetched = false;
};

template <>
double CrashlyticsInit::FieldValue<double>(const std::string& key) const;
template <>
float CrashlyticsInit::FieldValue<float>(const std::string& key) const;
template <>
int CrashlyticsInit::FieldValue<int>(const std::string& key) const;

}  // namespace Ondara
