/*
 * Gives the layouts consecutive values from 0 to 25; the members after the first count on from it,
 * so one inserted in between would shift all that follow.
 */
#pragma once

namespace Ondara::UI::Helpers {

// The display layouts of amounts; see AmountFormatter::FormatNumber.
enum class NumberFormatType {
    TYPE_0 = 0,
    TYPE_1,
    TYPE_2,
    TYPE_3,
    TYPE_4,
    TYPE_5,
    TYPE_6,
    TYPE_7,
    TYPE_8,
    TYPE_9,
    TYPE_10,
    TYPE_11,
    TYPE_12,
    TYPE_13,
    TYPE_14,
    TYPE_15,
    TYPE_16,
    TYPE_17,
    TYPE_18,
    TYPE_19,
    TYPE_20,
    TYPE_21,
    TYPE_22,
    TYPE_23,
    TYPE_24,
    TYPE_25,
};

}  // namespace Ondara::UI::Helpers
