#pragma once

namespace Ondara {

// What the economy asks of a panel's recycled-cell list: whether it is set up,
// a reload and a jump to a row. The panel's controller hands the requests on
// to its list (Interface/Research, Interface/Shipping).
struct RecycledListState {
    bool isInitialized = false;
    int reloadCount = 0;
    int jumpIndex = -1;  // the row last scrolled to; -1: none

    void ReloadData() { ++reloadCount; }
    void JumpToDataIndex(int index) { jumpIndex = index; }
};

}  // namespace Ondara
