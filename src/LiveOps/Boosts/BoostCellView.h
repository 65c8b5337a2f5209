#pragma once

#include "Engine/UI/RecycledCellView.h"

namespace Ondara::Panels::Boost::View {

// A row of the boost panel, redrawn from its bound record.
class BoostCellView : public Engine::RecycledCellView {};

}  // namespace Ondara::Panels::Boost::View
