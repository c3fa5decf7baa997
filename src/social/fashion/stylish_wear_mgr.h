#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
struct MsgWearStylishChangeHairRes;
struct MsgWearStylishChangeRes;
struct MsgWearStylishInfoSync;
}  // namespace MSG

namespace wm {

enum class eStylishType : int;

/// What the player wears, as the server last said.
class StylishWearMgr : public Singleton<StylishWearMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// 0 for nothing worn there.
    std::uint32_t GetWearStylish(eStylishType slot) const;

    /// None before the first sync; not to be changed.
    Ref<MSG::MsgPlayerAvatarInfo> GetAvatarInfo() const { return playerAvatarInfo; }

    /// For a preview to dress; all empty before the first sync.
    Ref<MSG::MsgPlayerAvatarInfo> GetAvatarInfoCopy() const;

    Event<> OnInfoUpdateAction;
    Event<> OnWearChangeAction;
    Event<> OnHairChangeAction;

private:
    void OnWearInfoSync(Ref<MSG::MsgWearStylishInfoSync> sync);
    void OnWearChangeRes(Ref<MSG::MsgWearStylishChangeRes> reply);
    void OnHairChangeRes(Ref<MSG::MsgWearStylishChangeHairRes> reply);

    OrderedMap<eStylishType, std::uint32_t> stylishDict;
    Ref<MSG::MsgPlayerAvatarInfo> playerAvatarInfo;
};

}  // namespace wm
