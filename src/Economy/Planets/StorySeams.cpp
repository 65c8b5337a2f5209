/*
 * Answers the planet code's questions through the slots of the current runtime; where no slots are
 * found or one is empty, a call does nothing or answers false or 0.
 */
#include "Economy/Planets/StorySeams.h"

#include "Engine/Core/Runtime.h"

namespace Ondara::StorySeams {

Slots& Get() { return Engine::Runtime::Require().GetExtension<Slots>(); }

namespace {
// Can be null, so the functions below test it first.
const Slots* Find() { return Engine::Runtime::FindCurrentExtension<Slots>(); }
}  // namespace

void DailyRewardWarningOpen() {
    const Slots* slots = Find();
    if (slots != nullptr && slots->dailyRewardWarningOpen) slots->dailyRewardWarningOpen();
}

bool BoostsReady() {
    const Slots* slots = Find();
    return slots != nullptr && slots->boostsReady && slots->boostsReady();
}

double RemainingBoostSeconds(const std::string& boostName) {
    const Slots* slots = Find();
    return slots != nullptr && slots->remainingBoostSeconds ? slots->remainingBoostSeconds(boostName) : 0;
}

}  // namespace Ondara::StorySeams
