#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The wallet's money as the number formatter's test display shows it (Economy/Wallet/AnimalCreator).
class WalletView : public Engine::SingletonView<WalletView> {
public:
    virtual double ShownMoney() const = 0;
};

}  // namespace Ondara
