#pragma once

#include <cstdint>
#include <memory>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgRankRankLikeRes;
struct MsgRankRankListRes;
}  // namespace MSG

namespace wm {

enum class eValueType : int;

/// A list's request time with the reply kept beside it. The modules keep their own instead.
struct RankTypeMsgInfo {
    float lastReqTime = -500;
    Ref<MSG::MsgRankRankListRes> msgRankLisRes;
};

/// The game's rank lists, one module per rank type, and the likes that players give them.
class RankMgr : public Singleton<RankMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// None for a type without a module.
    Ref<IRankModule> GetRankModule(eRankType type) const { return rankModuleDict.Get(type); }

    template <class T>
    Ref<T> GetDetailRankModule(eRankType type) const {
        return GetRankModule(type).template As<T>();
    }

    /// True when a request went out; false while the type's gate is closed or it has no module.
    bool RankMsgReq(eRankType type);
    void OnRankRes(eRankType type) { OnRankListAction(type); }

    bool IsLiked(eValueType valueType) const;
    void RankLikeReq(eValueType valueType);

    Event<eRankType> OnRankListAction;
    Event<std::uint32_t> OnRankLikeAction;

private:
    template <class Module, class... Args>
    void AddModule(Args... args);
    void OnRankLikeRes(Ref<MSG::MsgRankRankLikeRes> reply);
    /// What the modules know belongs to the role that was playing.
    void ClearModules();
    void OnPlayerInfoChange();

    OrderedMap<eRankType, Ref<IRankModule>> rankModuleDict;
    /// Whose own places the modules hold; 0 before the first role.
    std::uint64_t listsRole = 0;
};

}  // namespace wm
