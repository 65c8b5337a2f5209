#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Engine {

// The base of the views a recycled list shows, one per visible row. The list
// sets the indices and the active flag; views of the same cellIdentifier are
// reused for other rows once scrolled out of sight.
class RecycledCellView : public Behaviour {
public:
    std::string cellIdentifier;  // empty: the template's object name
    int dataIndex = -1;
    int cellIndex = -1;
    bool active = false;

    // Redraws the view from its bound row.
    virtual void RefreshCellView() {}
};

class RecycledList;

// What a recycled list asks of its owner: how many rows, how tall each is, and
// a bound view for a row (taken from RecycledList::GetCellView, then filled).
class RecycledListDataSource {
public:
    virtual ~RecycledListDataSource() = default;
    virtual int GetNumberOfCells(RecycledList& list) = 0;
    virtual float GetCellViewSize(RecycledList& list, int dataIndex) = 0;
    virtual RecycledCellView* GetCellView(RecycledList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace Engine
