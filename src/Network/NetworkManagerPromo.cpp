// The server promo patch: a gift or a repair the backend holds for the
// account, shown once, claimed, then written into the key store.
#include <stdexcept>

#include "Economy/Views/MainUIView.h"
#include "Engine/Async/Async.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Network/CloudSave/PromoManager.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

using Engine::CancellationToken;
using Engine::Task;
using Storage::DataParser;
using Level = Engine::Log::Level;

namespace {

// The patch in the cloud copy's form, every value a text: numbers and
// booleans as their invariant text. The player's consent is theirs alone, so
// "policy" is never patched.
DataParser::Json PatchOf(const Client::Json& patch) {
    if (!patch.is_object()) {
        throw std::invalid_argument(Engine::Text::Concat({"The promo's patch is a ", patch.type_name(), ", not an object."}));
    }
    DataParser::Json data = DataParser::Json::object();
    for (const auto& [name, value] : patch.items()) {
        if (name == Storage::LocalData::Policy.Key) {
            NetworkManager::Log("The promo's patch may not change \"policy\"; skipped.", Level::WARNING);
            continue;
        }
        if (value.is_boolean()) {
            data[name] = value.get<bool>() ? "True" : "False";
        } else if (value.is_number()) {
            data[name] = value.dump();
        } else {
            data[name] = value;
        }
    }
    return data;
}


}  // namespace

Task<void> NetworkManager::CheckPromo(CancellationToken token) {
    if (IsPromoProcessed) co_return;
    Log("Checking for promo...");
    auto ready = WaitForStoreAndPolicy(token);
    co_await ready;
    bool applied = false;
    try {
        auto fetch = promoControllerClient->GetAsync(token);
        const Client::Promo promo = co_await fetch;
        token.ThrowIfCancellationRequested();
        if (!promo.Patch) {
            IsPromoProcessed = true;
            co_return;
        }
        IsTherePromo = true;
        auto shown = ProcessPromo(PatchOf(*promo.Patch), promo.Popup_text.value_or(""), token);
        co_await shown;
        applied = true;
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
    }
    token.ThrowIfCancellationRequested();
    IsPromoProcessed = true;
    Log(applied ? "Promo processed." : "Promo processed. Promo does not exist.");
}

Task<void> NetworkManager::ProcessPromo(DataParser::Json data, std::string text, CancellationToken token) {
    auto accepted = ShowPausedPanel(
        "promo", [] { return PromoManager::Instance != nullptr; },
        [&text] { PromoManager::Instance->SetPromoDisplay(text); },
        [] { return PromoManager::Instance != nullptr && PromoManager::Instance->IsPromoAccepted; }, token);
    co_await accepted;
    // Claimed before it is written: a promo whose claim failed stays on the
    // backend for the next run and changes nothing here.
    auto claim = Attempt(promoControllerClient->ClaimAsync(token));
    const std::exception_ptr failure = co_await claim;
    token.ThrowIfCancellationRequested();
    if (failure) {
        Log("Couldn't claim the promo! Error: " + FailureText(failure), Level::ERROR);
        if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(false);
        if (MainUIView::Instance != nullptr) MainUIView::Instance->ActivateUI();
        std::rethrow_exception(failure);
    }
    WriteOverStoreAndReload(data, "");
}

}  // namespace Ondara::Network
