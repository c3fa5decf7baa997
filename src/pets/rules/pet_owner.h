#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/list.h"

namespace wm {

/// What the pet rules ask about the player.
namespace PetOwner {

/// The highest level that the player's pets may reach; none before the player has a level.
std::optional<std::uint32_t> PetLevelCap();

bool HasGold(std::uint32_t amount);
bool HasItem(std::uint32_t itemId);
bool HasExpItem();

/// For the parallel cost lists of the tables. A list that is too short is logged and cannot be paid.
bool HasCost(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers, int index);
bool HasAllCosts(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers);

bool IsReinforceOpen();
bool IsEvolutionOpen();
bool IsIntimacyOpen();
bool IsTrainOpen();

}  // namespace PetOwner

}  // namespace wm
