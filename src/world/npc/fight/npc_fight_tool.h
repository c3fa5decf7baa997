#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "world/npc/fight/npc_fight_config.h"

namespace MSG {
struct MsgNpcFightInfo;
struct MsgNpcFightInfoRes;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class NpcObject;
struct NpcConfig;

/// The checks that every road to an NPC fight runs before it asks the server, and the NPCs' pets.
class NpcFightTool {
public:
    using TimesNotEnoughAction = Action<Ref<MSG::MsgNpcFightInfoRes>>;

    /// Elite NPCs allow this many fights a day.
    static constexpr std::uint32_t EliteNpcChallengeTime = 3;

    /// Null for a row that is missing.
    static Ref<MSG::MsgPetInfo> GetMsgPetInfo(std::uint32_t npcPetCfgId);

    /// 0 for an NPC without pets of that difficulty.
    static std::uint32_t GetNpcPetFightPower(const Ref<NpcConfig>& npcCfg,
                                             eNpcFightDifficultyType difficulty);

    /// The answer's entry of that difficulty, or null.
    static Ref<MSG::MsgNpcFightInfo> GetMsgNpcFightInfo(const Ref<MSG::MsgNpcFightInfoRes>& res,
                                                        eNpcFightDifficultyType difficulty);

    /// How many fights one request may run.
    static std::uint32_t GetFightCnt(const Ref<MSG::MsgNpcFightInfo>& info, const Ref<NpcFightConfig>& row,
                                     bool isTen);

    /// Tells the player why not, when it is not a data fault.
    static bool CheckCanFightNpc(const Ref<NpcFightConfig>& row, const Ref<MSG::MsgNpcFightInfoRes>& res,
                                 bool isTen, bool isShowPowerBuyUI,
                                 const TimesNotEnoughAction& onTimesNotEnough);

    /// Whether fighting is open for this NPC now.
    static bool IsInNpcFightState(const Ref<NpcObject>& npcObject);

    /// Open, and the NPC has pets for some difficulty.
    static bool IsNpcCanFight(const Ref<NpcObject>& npcObject);
};

}  // namespace wm
