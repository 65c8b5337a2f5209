#pragma once

#include "Foundation/Storage/StoredKey.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara {

// An event whose windows stay closed until the backend's data has loaded (at
// once without a backend), and whose discount closes for a player who owns
// either of its two skins.
class SkinGatedEvent : public SpecialEvent {
public:
    Engine::DateTime EventEndDate() const override;
    Engine::DateTime DiscountStartDate() const override;
    Engine::DateTime DiscountEndDate() const override;
    bool IsDiscountActive() const override;

protected:
    SkinGatedEvent(const Storage::StoredKey& turretSkin, const Storage::StoredKey& solarSkin)
        : turretSkin(turretSkin), solarSkin(solarSkin) {}

private:
    const Storage::StoredKey& turretSkin;
    const Storage::StoredKey& solarSkin;
};

class EventxMas : public SkinGatedEvent {
public:
    EventxMas();
};

class EventValentine : public SkinGatedEvent {
public:
    EventValentine();
};

// Easter has no skins of its own: it is gated on the Valentine skins.
class EventEaster : public SkinGatedEvent {
public:
    EventEaster();
};

class EventHalloween : public SpecialEvent {};

class EventStarterPacks : public SpecialEvent {};

}  // namespace Ondara
