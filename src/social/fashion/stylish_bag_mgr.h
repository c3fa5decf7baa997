#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgBagStylishBuyRes;
struct MsgBagStylishItemSync;
}  // namespace MSG

namespace wm {

enum class eStylishType : int;
struct StylishConfig;

/// The clothes the player owns, as the server has listed them; emptied with the connection.
class StylishBagMgr : public Singleton<StylishBagMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    const List<std::uint32_t>& GetAllStylishCfgId() const { return stylishCfgIdList; }
    bool IsHave(std::uint32_t stylishId) const { return stylishCfgIdList.Contains(stylishId); }

    /// The owned rows of one slot, in the order they were listed.
    List<Ref<StylishConfig>> GetStylishConfigList(eStylishType slot) const;

    Event<> OnStylishItemUpdate;
    Event<std::uint32_t, std::uint32_t> OnBuyStylishAction;

private:
    void OnItemSync(Ref<MSG::MsgBagStylishItemSync> sync);
    void OnBuyRes(Ref<MSG::MsgBagStylishBuyRes> reply);
    void OnDisConnecAction();

    List<std::uint32_t> stylishCfgIdList;
};

}  // namespace wm
