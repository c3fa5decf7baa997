/*
 * Sorts item kinds into groups by comparing enum values, and looks single ids up in a short fixed
 * list; nothing is stored.
 */
#include "items/item_tool.h"

#include <algorithm>
#include <array>

namespace wm::ItemTool {
namespace {

using enum eItemType;

// The size is written out: a seventh id needs a 7 here, or the initialiser no longer compiles.
constexpr std::array<std::uint32_t, 6> kUniversalPieces{100397, 100398, 100399, 600000, 601999, 602000};

}  // namespace

bool IsPiecesItem(eItemType type) {
    return type == eIT_FossilPieces || type == eIT_PetPieces;
}

bool IsPetAbilityTypeItem(eItemType type) {
    // A range test, so it rests on the enum's order: a kind numbered between these two ends counts
    // as well.
    return type >= eIT_ChangePetAbility && type <= eIT_ChangeSpecficPetDreamAbility;
}

bool IsUpMaterial(eItemType type) {
    return type == eIT_UpStarMaterial || IsUpDegreeItem(type);
}

bool IsUpDegreeItem(eItemType type) {
    return type == eIT_UpDegreeMaterial || type == eIT_UpDegreeComposite;
}

bool IsTrainMateril(eItemType type) {
    return type == eIT_TrainMaterial;
}

bool IsIntimacyMateril(eItemType type) {
    return type == eIT_IntimacyMaterial;
}

bool IsUniversalPieces(std::uint32_t itemId) {
    return std::ranges::find(kUniversalPieces, itemId) != kUniversalPieces.end();
}

}  // namespace wm::ItemTool
