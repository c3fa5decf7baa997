#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pvp/grades/pvp_grade_type.h"

namespace MSG {
struct MsgGradeGetRwdRes;
struct MsgGradeInfoRes;
struct MsgGradeRwdBoxIdSync;
}  // namespace MSG

namespace wm {

/// The player's grade in each graded mode, as last asked, and the grade boxes already taken.
class PvpGradeMgr : public Singleton<PvpGradeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void GetGradeInfoReq(eGradeLeagueType league);

    /// None until that league's first reply.
    Ref<MSG::MsgGradeInfoRes> GetCurrentGradeInfo(eGradeLeagueType league) const;

    bool IsGetRwd(std::uint32_t rwdId) const { return GetRwdBoxIdList.Contains(rwdId); }
    void GetRwdReq(std::uint32_t rwdId);

    Event<> OnGetGradeInfo;
    Event<> OnInfoUpdateAction;
    Event<> OnGetRwdAction;

private:
    void onInfoSync(Ref<MSG::MsgGradeRwdBoxIdSync> sync);
    void OnGetRwdRes(Ref<MSG::MsgGradeGetRwdRes> reply);
    void OnGetGradeInfoRes(Ref<MSG::MsgGradeInfoRes> reply);
    void AddTakenBox(std::uint32_t rwdId);

    OrderedMap<eGradeLeagueType, Ref<MSG::MsgGradeInfoRes>> GradeInfoDict;
    /// Grows only, for the whole run: later syncs extend it.
    List<std::uint32_t> GetRwdBoxIdList;
};

}  // namespace wm
