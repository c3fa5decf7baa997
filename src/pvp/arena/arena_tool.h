#pragma once

#include <cstdint>

#include "engine/base/handle.h"

namespace wm {

class Label;
class Sprite;

/// Arena grades by rank, and how badges and ranks are drawn.
namespace ArenaTool {

/// The grade follows the rank alone; the points are kept for the callers' sake.
std::uint32_t GetArenaGradeId(std::uint32_t arenaPoint, std::uint32_t rank);

/// 7, the lowest badge, when the row is missing.
std::uint32_t GetArenaGrade(std::uint32_t arenaPoint, std::uint32_t rank);

void SetGradeSprite(Handle<Sprite> sprite, std::uint32_t grade, bool changeSize);
void SetGradeNameSprite(Handle<Sprite> sprite, std::uint32_t grade);

/// The not-ranked text while the player has no arena rank.
void SetRankIndex(Handle<Label> label, std::uint32_t rankIndex);

}  // namespace ArenaTool

}  // namespace wm
