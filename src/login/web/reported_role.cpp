#include "login/web/reported_role.h"

#include "core/edition.h"
#include "engine/base/pending.h"

namespace wm {

ReportedRole ReportedRole::Current() {
    if (Edition::IsVest()) {
        Pending("ILObjectModel.GetSingleInstance");
        return {};
    }
    Pending("PlayerMgr.GetDBID");
    Pending("PlayerMgr.GetRoleName");
    Pending("PlayerMgr.GetLevel");
    Pending("PlayerMgr.GetHeadImage");
    return {};
}

}  // namespace wm
