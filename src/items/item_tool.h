#pragma once

#include <cstdint>

#include "config/item_enums.h"

/// Tests on the kinds of item.
namespace wm::ItemTool {

bool IsPiecesItem(eItemType type);
bool IsPetAbilityTypeItem(eItemType type);
bool IsUpMaterial(eItemType type);
bool IsUpDegreeItem(eItemType type);
bool IsTrainMateril(eItemType type);
bool IsIntimacyMateril(eItemType type);

/// Fragments that stand in for any other.
bool IsUniversalPieces(std::uint32_t itemId);

}  // namespace wm::ItemTool
