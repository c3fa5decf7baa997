#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "items/reward_item.h"

namespace wm {

enum class eInviteRewardType : std::uint32_t {
    eIRT_Number = 1,
    eIRT_Level = 2,
    eIRT_PayDiamond = 3,
};

/// A reward for a count of invitees: all of them, those at a level or those who paid some diamonds.
struct InviteRewardConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PlayerNumber = 0;
    eInviteRewardType Type = eInviteRewardType::eIRT_Level;

    /// The level or the diamonds an invitee needs, for the second and third kinds.
    std::uint32_t Param = 0;
    RewardConfigMgr rwdCfgMgr;
};

using InviteRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, InviteRewardConfig>;

/// What entering someone's invite code gives; the game reads row 1.
struct EnterInviteRewardConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// Paired with the counts by position.
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
};

class EnterInviteRewardConfigMgr : public Singleton<EnterInviteRewardConfigMgr>,
                                   public ConfigTable<std::uint32_t, EnterInviteRewardConfig> {
public:
    static constexpr std::uint32_t kRowId = 1;

    /// The items of row 1, each with its count; an id without a count is left out.
    RewardList GetRewardItemList() const;
};

}  // namespace wm
