#pragma once

#include <string>

#include "Engine/Time/DateTime.h"
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"
#include "support/TestEngine.h"

namespace Testing {

// The dates loader as though the remote dates had arrived with this entry;
// call it before the game scene's first frame, so the event manager sees it.
inline void SetEventDates(const std::string& name, Engine::DateTime start, Engine::DateTime end, Engine::DateTime discountStart,
                          Engine::DateTime discountEnd) {
    auto* helper = Ondara::SpecialEventDateConfigHelper::Instance;
    ASSERT_NE(helper, nullptr) << "the game scene makes the dates loader";
    helper->EventDates[name] = {start, end, discountStart, discountEnd};
    helper->retrievedData = true;
}

// The named event and its discount open from days before the test clock's start to days after it.
inline void OpenEvent(const std::string& name, int fromDays = -1, int toDays = 10) {
    const Engine::DateTime now = TestEngine::StartUtc();
    SetEventDates(name, now.AddDays(fromDays), now.AddDays(toDays), now.AddDays(fromDays), now.AddDays(toDays));
}

}  // namespace Testing
