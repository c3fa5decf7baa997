#pragma once

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "social/ranks/rank_type.h"

namespace MSG {
struct MsgConsortiaBaseInfo;
}

namespace wm {

class Label;
class PlayerStarContainer;
class Sprite;

/// What the rank rows, the top panel and the own bar draw alike.
namespace RankDrawing {

/// "----" for no place.
std::string RankText(std::uint32_t rank);

/// The icon beside a value of the rank type, at its own size and the type's scale; the icon keeps what it
/// showed for a type without one.
void SetValueIcon(Handle<Sprite> icon, eRankType type);
float ValueIconScale(eRankType type);

/// The grade and stars that league points reach. Without a grade row for them the grade parts hide.
void ShowLeagueGrade(std::uint32_t points, Handle<Sprite> gradeIcon, Handle<Sprite> gradeName,
                     PlayerStarContainer& stars);

/// Drawn by the script library's guild tool; a badge number beyond its range shows the plain badge.
void SetGuildBadge(Handle<Sprite> badge, std::uint32_t icon);

/// The script library's answer is not used.
void AskGuildHonor(const MSG::MsgConsortiaBaseInfo& baseInfo);

}  // namespace RankDrawing

}  // namespace wm
