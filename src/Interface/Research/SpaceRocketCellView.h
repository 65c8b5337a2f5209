#pragma once

#include <memory>

#include "Interface/Research/ResearchCellView.h"

namespace Ondara {

// A row of the rocket's research list: an epic row that shares its row object
// with the epic list, shown without its info button and background colours.
class SpaceRocketCellView : public EpicResearchCellView {
public:
    void SetData(int index, std::shared_ptr<ResearchData> data) override;
    void RefreshCellView() override;

private:
    void HideExtras();
};

}  // namespace Ondara
