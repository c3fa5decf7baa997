/*
 * Starts a league search for a team and turns stars, points and ranks into config rows, reward
 * icons and grade sprites. The functions keep no state: season and teams come from PvpLeagueMgr,
 * the tables from the config managers. Points lead to stars, stars to a grade step, and the step's
 * grade to a reward row when the player is unranked. Both table lookups sort the ids first,
 * because their results depend on the order of the rows.
 */
#include "pvp/league/pvp_league_tool.h"

#include <algorithm>

#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_tool.h"
#include "net/net_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm::PvpLeagueTool {
namespace {

constexpr std::uint32_t kFewestPets = 1;
constexpr std::uint32_t kStarsAtTop = 5;
// Used in a whole-number division, so 57 points count as 5 stars and the other 7 points are
// dropped.
constexpr std::uint32_t kPointsPerStar = 10;
constexpr float kBadgeScale = 0.8F;
constexpr std::uint32_t kLastNamedGrade = 7;
constexpr std::uint32_t kFirstShortName = 6;
constexpr Vec2 kLongName(151, 35);
constexpr Vec2 kShortName(122, 35);

/// Shows the hint of the first check that the team fails.
bool PassesChecks(const MSG::MsgPvpLeagueSeasonInfoSync& season, const List<Ref<MSG::MsgPetInfo>>& team) {
    HintsUI& hints = HintsUI::Instance();
    const auto count = static_cast<std::uint32_t>(team.Count());
    // The first failing check decides the hint, so the order sets which problem the player reads
    // about. A team of exactly maxPetNumber pets passes.
    if (count < kFewestPets) {
        hints.ShowByFormatMsgId("PvpLeagueMatchUI_PetMinNumber", kFewestPets);
    } else if (count > season.maxPetNumber) {
        hints.ShowByFormatMsgId("PvpLeagueMatchUI_PetMaxNumber", season.maxPetNumber);
    } else if (PetTool::IsHaveDuplicatePet(team)) {
        hints.ShowByMsgId("CrossPvpLeague_TeamDuplicatePet");
    } else if (PetTool::IsHaveDuplicateItem(team)) {
        hints.ShowByMsgId("PvpLeagueMatchUI_RepeatedItem");
    } else if (!PvpLeagueMgr::Instance().IsInSeasonTime()) {
        hints.ShowByMsgId("CrossPvpLeague_NoInFightTime");
    } else if (const std::uint32_t repeated = GetPetTeamRepeatedItem(team); repeated != 0) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(repeated);
        if (item) {
            hints.ShowByFormatMsgId("PvpLeagueMatchUI_RepeatedItem", item->Name);
        }
    } else {
        return true;
    }
    return false;
}

}  // namespace

void StartSearchPvpLeagueMatch(int teamIndex) {
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    const Ref<MSG::MsgPvpLeagueSeasonInfoSync>& season = league.GetSeasonInfoSync();
    if (!season || !PassesChecks(*season, league.GetTeamPetList(teamIndex))) {
        return;
    }
    MSG::MsgPvpLeagueStartSearchReq request;
    request.teamIndex = static_cast<std::uint32_t>(teamIndex);
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_START_SEARCH_REQ, request);
}

// Returns at the second holder in list order: held items 5, 0, 8, 8, 5 give 8, since 8 repeats
// before 5 does. Pets that hold nothing (0) never match one another.
std::uint32_t GetPetTeamRepeatedItem(const List<Ref<MSG::MsgPetInfo>>& pets) {
    List<std::uint32_t> carried;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        if (pet->carryItemId == 0) {
            continue;
        }
        if (carried.Contains(pet->carryItemId)) {
            return pet->carryItemId;
        }
        carried.push_back(pet->carryItemId);
    }
    return 0;
}

// Keeps the last row in id order that the stars reach, so the result is the highest step only
// while TotalStar grows with the id. With steps at 0, 5 and 10 stars, 7 stars give the second.
Ref<PvpLeagueGradeConfig> GetPvpLeagueGradeCfgByTotalStar(std::uint32_t totalStar) {
    List<std::uint32_t> ids = PvpLeagueGradeConfigMgr::Instance().config.Keys();
    ids.Sort(std::less<>());
    Ref<PvpLeagueGradeConfig> reached;
    for (const std::uint32_t id : ids) {
        const Ref<PvpLeagueGradeConfig> row = PvpLeagueGradeConfigMgr::Instance().GetConfig(id);
        // One id without a row voids the whole lookup, even when an earlier step was already
        // reached.
        if (!row) {
            return nullptr;
        }
        if (row->TotalStar <= totalStar) {
            reached = row;
        }
    }
    return reached;
}

std::uint32_t GetCurGradeStarByTotalStar(std::uint32_t totalStar) {
    const Ref<PvpLeagueGradeConfig> row = GetPvpLeagueGradeCfgByTotalStar(totalStar);
    if (!row) {
        return 0;
    }
    // The subtraction can't wrap below zero, because the lookup returns a row only when its
    // TotalStar is at most totalStar. With a step that begins at 10, a total of 13 gives 3.
    return row->Grade < PvpLeagueGradeConfig::MAX_GRADE ? totalStar - row->TotalStar : kStarsAtTop;
}

// The last rewarded rank itself counts as unranked and gets its grade's row.
Ref<PvpLeagueRankRewardConfig> GetPvpLeagueRankConfigByRankIndexAndGrade(std::uint32_t rank,
                                                                         std::uint32_t grade) {
    // Decides which of the two searches below can match. A ranked player whose rank lies in no
    // band gets null and does not fall back to the grade.
    const bool ranked = rank != 0 && rank < PvpLeagueRankRewardConfig::MAX_RANK_REWARD;
    List<std::uint32_t> ids = PvpLeagueRankRewardConfigMgr::Instance().config.Keys();
    ids.Sort(std::less<>());
    for (const std::uint32_t id : ids) {
        const Ref<PvpLeagueRankRewardConfig> row = PvpLeagueRankRewardConfigMgr::Instance().GetConfig(id);
        if (!row) {
            return nullptr;
        }
        // Grade 0 marks a row as a rank band, and both ends of RankRange belong to it.
        if (ranked && row->Grade == 0 && row->IsRankBand() && row->RankRange[0] <= rank &&
            rank <= row->RankRange[1]) {
            return row;
        }
        // Grade 0 is refused here, or an unranked player without a grade would be handed a band
        // row.
        if (!ranked && grade != 0 && row->Grade == grade) {
            return row;
        }
    }
    return nullptr;
}

Ref<PvpLeagueRankRewardConfig> GetPvpLeagueRankConfigyRankIndexAndPoint(std::uint32_t rank,
                                                                        std::uint32_t points) {
    const Ref<PvpLeagueGradeConfig> step = GetPvpLeagueGradeCfgByTotalStar(points / kPointsPerStar);
    return step ? GetPvpLeagueRankConfigByRankIndexAndGrade(rank, step->Grade) : nullptr;
}

void SetRankRewardWidgetList(const List<Ref<RewardItemWidget>>& icons, const PvpLeagueRankRewardConfig& row) {
    using enum eRewardItemType;
    RewardList rewards;
    if (row.Diamond != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRTT_Diamond, 0, row.Diamond));
    }
    // An item of count 0 still shows; counts are read by place.
    for (int place = 0; place < row.ItemId.Count() && row.ItemNumber.HasIndex(place); ++place) {
        // An id of 0 is skipped but keeps its place: ids 0, 501 with counts 3, 2 give two of item
        // 501. The loop ends with the shorter list.
        if (row.ItemId[place] != 0) {
            rewards.push_back(MakeRef<RewardItem>(eRTT_Item, row.ItemId[place], row.ItemNumber[place]));
        }
    }
    if (row.StoreCredit != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRTT_PvpLeaguePoint, 0, row.StoreCredit));
    }
    RewardTool::SetRwdItemWidgetList(icons, rewards);
}

void SetGradeSprite(Handle<Sprite> sprite, std::uint32_t grade) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, "Pvp3Atals",
                                                      Format("pvp_arena_rank{0}", grade));
    sprite->SetNaturalSize();
    sprite->GetNode()->SetLocalScale(Vec3(kBadgeScale));
}

void SetGradeNameSprite(Handle<Sprite> sprite, std::uint32_t grade) {
    sprite->SetSpriteName(Format("PvpLeague_RankName{0}", grade));
    // Grades 1 to 5 take the width of 151, and 6 and 7 that of 122; for other grades the size
    // stays as it was.
    if (grade >= 1 && grade <= kLastNamedGrade) {
        sprite->SetSize(grade >= kFirstShortName ? kShortName : kLongName);
    }
}

}  // namespace wm::PvpLeagueTool
