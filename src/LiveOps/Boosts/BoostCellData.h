#pragma once

#include <string>

#include "LiveOps/Boosts/Boost.h"

namespace Ondara::Panels::Boost::Data {

// A row of the boost panel; its class tells which row it is.
struct IBoostCellData {
    virtual ~IBoostCellData() = default;
};

// An owned row (AmountOwned above 0) or a shop row (AmountOwned 0).
struct BoostInventoryCellData : IBoostCellData {
    Ondara::Boosts::Boost* Boost = nullptr;
    int AmountOwned = 0;
    bool IsHeader = false;
    std::string HeaderName;
    bool IsSeparator = false;
    std::string Icon;
};

}  // namespace Ondara::Panels::Boost::Data

namespace Ondara::Boosts {

// The "Double Earning" row, always the first.
struct BoostDoubleEarningCellData : Panels::Boost::Data::IBoostCellData {
    Ondara::Boosts::Boost* Boost = nullptr;
    std::string Icon;
};

}  // namespace Ondara::Boosts
