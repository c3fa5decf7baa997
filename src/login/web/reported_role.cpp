#include "login/web/reported_role.h"

#include "core/edition.h"
#include "engine/base/pending.h"
#include "hotupdate/il_object_model.h"

namespace wm {
namespace {

ReportedRole VestRole() {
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
    Pending("PlayerMgr.GetDBID");
    Pending("PlayerMgr.GetRoleName");
    Pending("PlayerMgr.GetLevel");
    Pending("PlayerMgr.GetHeadImage");
    return {};
}

}  // namespace wm
