#pragma once

#include "pets/pet_enums.h"

namespace wm {

struct CharacteristicsConfig;
struct PetBaseInfoAttr;

/// Colours a stat's title and number by the nature: pink for the stat it raises, blue for the one it
/// lowers, black otherwise. A nature that raises and lowers one stat raises it; no nature leaves black.
void SetNatureColours(const PetBaseInfoAttr& row, ePetValueType stat, const CharacteristicsConfig* nature);

}  // namespace wm
