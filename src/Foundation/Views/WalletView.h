#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The wallet as the foundation reads it (Economy/Wallet/AnimalCreator): the
// number formatter's test display and the rail's random offer.
class WalletView : public Engine::SingletonView<WalletView> {
public:
    virtual double ShownMoney() const = 0;
    virtual double MoneyPerSecond() const = 0;
    virtual double AstronautCount() const = 0;
};

}  // namespace Ondara
