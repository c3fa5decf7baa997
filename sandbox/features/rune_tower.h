#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

// How far the role has climbed each rune tower, and its auto fights of today.
namespace wm::sandbox {

/// Every third layer has raised item odds, and its other set of keepers.
bool IsTowerRaisedOdds(std::uint32_t layer);

std::uint32_t TowerMaxLayer(Session& session, std::uint32_t towerType);
void SetTowerMaxLayer(Session& session, std::uint32_t towerType, std::uint32_t layer);
std::uint32_t& TowerAutoFights(Session& session);
void SendTowerBaseInfo(Session& session);

}  // namespace wm::sandbox
