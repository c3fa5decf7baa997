/*
 * Gathers id, name, level and head image of the current role into one record, from PlayerMgr or,
 * in the vest edition, from objects reached by name through ILObjectModel. Each call reads
 * everything anew, so the record is a snapshot that does not follow later changes.
 */
#include "login/web/reported_role.h"

#include "core/edition.h"
#include "hotupdate/il_object_model.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

ReportedRole VestRole() {
    // GetValueNumber picks the value by its first argument: 1 yields the level, 3 the head image.
    constexpr int kLevelKind = 1;
    constexpr int kHeadImageKind = 3;
    const ILObjectModel player = ILObjectModel::GetSingleInstance("TRVX.TRVXPlayerMgr", false);
    const ILObjectModel values = ILObjectModel::GetSingleInstance("TRVX.TRVXValueMgr", false);
    return {.id = player.GetMethodReturn<std::uint64_t>("GetDBID"),
            .name = player.GetMethodReturn<std::string>("GetPlayerName"),
            .level = values.GetMethodReturn<std::uint32_t>("GetValueNumber", kLevelKind, 1),
            .headId = values.GetMethodReturn<std::uint32_t>("GetValueNumber", kHeadImageKind, 1)};
}

}  // namespace

ReportedRole ReportedRole::Current() {
    if (Edition::IsVest()) {
        return VestRole();
    }
    const PlayerMgr& player = PlayerMgr::Instance();
    return {.id = player.GetDBID(),
            .name = player.GetRoleName(),
            .level = static_cast<std::uint32_t>(player.GetLevel()),
            .headId = player.GetHeadImage()};
}

}  // namespace wm
