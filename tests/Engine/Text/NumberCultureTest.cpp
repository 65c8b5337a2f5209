/*
 * Checks that a device locale name selects the group and decimal separators, and that grouped
 * output rounds to a whole number first, halves away from zero.
 */
#include <gtest/gtest.h>

#include "Engine/Text/NumberCulture.h"

namespace Engine::Text {
namespace {

TEST(NumberCultureTest, TheDevicesRegionGroupsAndSeparatesAsItsCulture) {
    const struct {
        const char* locale;
        const char* grouped;  // 1234567.5 as "N0"
        const char* general;  // 1.5 as its own text
    } table[] = {
        {"en_US.UTF-8", "1,234,568", "1.5"},
        {"de_DE.UTF-8", "1.234.568", "1,5"},
        {"de_CH.UTF-8", "1'234'568", "1.5"},
        {"fr_FR.UTF-8@euro", "1\xC2\xA0" "234\xC2\xA0" "568", "1,5"},
        {"pt_BR", "1.234.568", "1,5"},
        {"es-ES", "1.234.568", "1,5"},
        {"ja_JP.UTF-8", "1,234,568", "1.5"},
        {"C", "1,234,568", "1.5"},
        {"", "1,234,568", "1.5"},
    };
    // Names may use an underscore or a hyphen and may carry an encoding or modifier suffix; none
    // of these changes the separators.
    for (const auto& row : table) {
        const NumberCulture culture = NumberCulture::FromLocaleName(row.locale);
        EXPECT_EQ(culture.FormatGrouped(1234567.5), row.grouped) << row.locale;
        EXPECT_EQ(culture.FormatGeneral(1.5), row.general) << row.locale;
    }
    EXPECT_EQ(NumberCulture::FromLocaleName("de_DE").FormatGeneral(1e15), "1E+15");
    // Rounding comes before grouping: -999.5 becomes -1000, which only then needs a separator.
    EXPECT_EQ(NumberCulture::FromLocaleName("de_DE").FormatGrouped(-999.5), "-1.000");
}

}  // namespace
}  // namespace Engine::Text
