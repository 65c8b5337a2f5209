#pragma once

#include "Foundation/Storage/StoredKey.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara {

// An event with a turret skin and a solar-panel skin of its own, which its
// products make the player's for good.
class SkinnedEvent : public SpecialEvent {
public:
    // Sets the skin's key to 1 and the colony shows it.
    void ActivatePermanentCosmeticForTurret();
    void ActivatePermanentCosmeticForSolarPanel();

protected:
    SkinnedEvent(const Storage::StoredKey& turretSkin, const Storage::StoredKey& solarSkin) : turretSkin(turretSkin), solarSkin(solarSkin) {}

    const Storage::StoredKey& turretSkin;
    const Storage::StoredKey& solarSkin;
};

// An event whose windows stay closed until the backend's data has loaded (at
// once without a backend), and whose discount closes for a player who owns
// either of its two skins.
class SkinGatedEvent : public SkinnedEvent {
public:
    Engine::DateTime EventEndDate() const override;
    Engine::DateTime DiscountStartDate() const override;
    Engine::DateTime DiscountEndDate() const override;
    bool IsDiscountActive() const override;

protected:
    using SkinnedEvent::SkinnedEvent;
};

class EventxMas : public SkinGatedEvent {
public:
    EventxMas();
};

class EventValentine : public SkinGatedEvent {
public:
    EventValentine();
};

// Easter has no skins of its own: it is gated on, and grants, the Valentine skins.
class EventEaster : public SkinGatedEvent {
public:
    EventEaster();
};

class EventHalloween : public SkinnedEvent {
public:
    EventHalloween();
};

class EventStarterPacks : public SpecialEvent {};

}  // namespace Ondara
