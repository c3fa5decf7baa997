/*
 * Turns an arena rank into a grade row and a badge number, and draws badges, badge names and ranks
 * on the sprites and labels that callers pass in.
 */
#include "pvp/arena/arena_tool.h"

#include <array>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pvp/arena/arena_grade_config.h"
#include "pvp/arena/arena_mgr.h"

namespace wm::ArenaTool {
namespace {

constexpr std::uint32_t kLowestGrade = 7;

/// The badges differ in shape, so each has its own size.
constexpr std::array<Vec2, 7> kBadgeSizes = {{
    {187, 188},
    {184, 188},
    {206, 207},
    {180, 222},
    {190, 246},
    {231, 216},
    {209, 224},
}};

}  // namespace

std::uint32_t GetArenaGradeId(std::uint32_t, std::uint32_t rank) {
    // The first row whose RankCondition reaches the rank wins, so this relies on rows coming in
    // ascending order of that limit. With limits 1, 10 and 50, rank 7 takes the second row, and
    // rank 51 falls through to MaxID.
    for (const auto& [id, row] : ArenaGradeConfigMgr::Instance().config) {
        if (row->RankCondition >= rank) {
            return row->ID;
        }
    }
    return ArenaGradeConfig::MaxID;
}

std::uint32_t GetArenaGrade(std::uint32_t arenaPoint, std::uint32_t rank) {
    const Ref<ArenaGradeConfig> row =
        ArenaGradeConfigMgr::Instance().GetConfig(GetArenaGradeId(arenaPoint, rank));
    return row ? row->Grade : kLowestGrade;
}

void SetGradeSprite(Handle<Sprite> sprite, std::uint32_t grade, bool changeSize) {
    sprite->SetSpriteName(Format("Arena_GradeRank{0}", grade));
    // Grades count from 1 and the table from 0, so grade 7 reads index 6. Outside 1 to 7 the
    // sprite keeps its size.
    if (changeSize && grade >= 1 && grade <= kBadgeSizes.size()) {
        sprite->SetSize(kBadgeSizes[grade - 1]);
    }
}

void SetGradeNameSprite(Handle<Sprite> sprite, std::uint32_t grade) {
    sprite->SetSpriteName(Format("Arena_GradeRankName{0}", grade));
    sprite->SetNaturalSize();
}

void SetRankIndex(Handle<Label> label, std::uint32_t rankIndex) {
    if (ArenaMgr::Instance().GetRankIndex() == 0) {
        label->SetText(MsgCfgTool::GetMessage("PlayerNoInRank"));
    } else {
        label->SetText(std::to_string(rankIndex));
    }
}

}  // namespace wm::ArenaTool
