#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace MSG {
struct MSgNpcAutoFightRes;
struct MsgNpcFightInfoRes;
}  // namespace MSG

namespace wm {

struct NpcConfig;
struct NpcFightConfig;

/// How windows challenge an NPC, sweep it and buy extra fights. Each asks for the NPC's fight info first and
/// acts on the answer for that NPC alone.
class NpcFightFacade {
public:
    using TimesNotEnoughAction = Action<Ref<MSG::MsgNpcFightInfoRes>>;

    /// At Normal difficulty.
    static void FightNpc(const Ref<NpcConfig>& npcCfg);
    static void AutoFightNpc(const Ref<NpcConfig>& npcCfg, bool isTen, bool isShowPowerBuyUI,
                             TimesNotEnoughAction onTimesNotEnough);
    static void BuyCnt(const Ref<NpcConfig>& npcCfg, const Ref<NpcFightConfig>& npcFightCfg,
                       const Ref<MSG::MsgNpcFightInfoRes>& res);
    static void OnNpcAutoFightResAction(const Ref<MSG::MSgNpcAutoFightRes>& res);

    /// The last sweep again.
    static void OnOnceMore();

    /// The last sweep again, on the stored fight info when there is one.
    static void AutoFightQuickly();

    /// The NPC row whose answer is awaited; 0 for none.
    static std::uint32_t GetPendingNpcCfgId();

private:
    static void RequireFightInfo(const NpcConfig& npcCfg);
    static void onNpcFightResAction(Ref<MSG::MsgNpcFightInfoRes> res);
    static void StopListening();
};

}  // namespace wm
