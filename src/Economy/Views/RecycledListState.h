#pragma once

namespace Ondara {

// Stand-in until its subsystem is built: a panel list reports whether it is set up and takes reloads and jumps.
// What the economy asks of a panel's recycled-cell list: whether it is set up,
// and a reload. The list widget binds to it when the panels are built.
struct RecycledListState {
    bool isInitialized = false;
    int reloadCount = 0;
    int jumpIndex = -1;  // the row last scrolled to; -1: none

    void ReloadData() { ++reloadCount; }
    void JumpToDataIndex(int index) { jumpIndex = index; }
};

}  // namespace Ondara
