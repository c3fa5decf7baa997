/*
 * Colours a stat row by whether the pet's nature raises it, lowers it or leaves it alone.
 */
#include "pets/widgets/pet_stat_colours.h"

#include "engine/gui/label.h"
#include "pets/info/pet_new_base_info_module.h"
#include "pets/tables/characteristics_config.h"

namespace wm {
namespace {

constexpr Color kRaisedValue = Color::FromBytes(255, 133, 231);
constexpr Color kRaisedTitle = Color::FromBytes(219, 85, 199);
constexpr Color kLoweredValue = Color::FromBytes(81, 159, 255);
constexpr Color kLoweredTitle = Color::FromBytes(0, 115, 255);
constexpr Color kPlain = Color::FromBytes(0, 0, 0);

}  // namespace

void SetNatureColours(const PetBaseInfoAttr& row, ePetValueType stat, const CharacteristicsConfig* nature) {
    const int number = static_cast<int>(stat);
    // Without a nature every stat falls through to plain. If a nature names one stat as both
    // raised and lowered, raised wins.
    if (nature && number == nature->AddValueType) {
        row.numerLabel->SetColor(kRaisedValue);
        row.titleLabel->SetColor(kRaisedTitle);
    } else if (nature && number == nature->DelValueType) {
        row.numerLabel->SetColor(kLoweredValue);
        row.titleLabel->SetColor(kLoweredTitle);
    } else {
        // Plain is set explicitly, because a reused row may still have the colours of another pet.
        row.numerLabel->SetColor(kPlain);
        row.titleLabel->SetColor(kPlain);
    }
}

}  // namespace wm
