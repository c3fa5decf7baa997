/*
 * Works out a task's target, its progress and whether a reward waits to be claimed, from the
 * config row, the server's state in OpenServMgr and the login count. The wider red point checks,
 * by list, category, day or whole event, all come down to the check of a single row. Nothing is
 * cached, so each call reflects the present state.
 */
#include "activities/events/open_serv/open_serv_tool.h"

#include <algorithm>

#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "pets/rules/pet_number_tool.h"
#include "protocol/activity/open_server.pb.h"

namespace wm {
namespace {

using enum eOpenServAtyType;

Ref<MSG::MsgOpenServRwdAtyState> StateOf(const OpenServAtyRewardConfig& row) {
    return OpenServMgr::Instance().GetAtyRwdState(row.Day, row.ID);
}

}  // namespace

std::uint32_t OpenServTool::GetLoginCnt() {
    return AccumulateLoginMgr::Instance().GetLoginCnt();
}

// The target's column depends on the type. An ordinary row with Param1 3 and Param2 5 needs 5;
// with Param2 0 it needs 3.
std::uint32_t OpenServTool::GetFinishCnt(const OpenServAtyRewardConfig& row) {
    if (row.AtyType == eOSAT_FinishQuest || row.AtyType == eOSAT_GymStar) {
        return 1;
    }
    // This has to come before the general rule: here Param1 is the target, and Param2 is handed to
    // the pet count as its argument.
    if (row.IsPetNumberType()) {
        return row.Param1;
    }
    return row.Param2 != 0 ? row.Param2 : row.Param1;
}

std::uint32_t OpenServTool::GetCurCnt(const OpenServAtyRewardConfig& row) {
    const Ref<MSG::MsgOpenServRwdAtyState> state = StateOf(row);
    // Comes before the pet count too, so a task that is not synced shows 0 whatever pets the
    // player has.
    if (!state) {
        return 0;
    }
    if (row.IsPetNumberType()) {
        return PetNumberTool::GetPetNumber(row.GetPetNumberType(), row.Param2);
    }
    return state->finishCnt;
}

bool OpenServTool::IsHaveRedpoint(const Ref<OpenServAtyRewardConfig>& row) {
    // A row of day 3 stays without a red point until the third login, even when its target is met,
    // and goods never have one.
    if (!row || GetLoginCnt() < row->Day || row->IsShop()) {
        return false;
    }
    const Ref<MSG::MsgOpenServRwdAtyState> state = StateOf(*row);
    return state && !state->isGetRwd && GetCurCnt(*row) >= GetFinishCnt(*row);
}

bool OpenServTool::IsHaveRedpoint(const OpenServAtyRewardList& rows) {
    // The lambda selects the overload for one row; the bare overloaded name could not be passed.
    // An empty list gives false.
    return std::ranges::any_of(rows,
                               [](const Ref<OpenServAtyRewardConfig>& row) { return IsHaveRedpoint(row); });
}

bool OpenServTool::IsHaveRedpoint(std::uint32_t day) {
    for (const auto& [category, rows] : OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(day)) {
        if (IsHaveRedpoint(rows)) {
            return true;
        }
    }
    return false;
}

bool OpenServTool::IsHaveRedpoint(std::uint32_t day, std::uint32_t category) {
    const auto categories = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(day);
    const OpenServAtyRewardList* rows = categories.Find(category);
    return rows && IsHaveRedpoint(*rows);
}

bool OpenServTool::IsHaveRedpoint() {
    for (std::uint32_t day = 1; day <= kDayCount; ++day) {
        if (IsHaveRedpoint(day)) {
            return true;
        }
    }
    return false;
}

bool OpenServTool::IsAllGetReward(const OpenServAtyRewardList& rows) {
    return std::ranges::all_of(rows, [](const Ref<OpenServAtyRewardConfig>& row) {
        // A null row or one without a synced state counts as not taken.
        const Ref<MSG::MsgOpenServRwdAtyState> state = row ? StateOf(*row) : nullptr;
        return state && state->isGetRwd;
    });
}

}  // namespace wm
