/*
 * Takes a challenge or a sweep of an NPC from the request to the send. FightNpc and AutoFightNpc
 * note what is wanted in the shared state and ask for the NPC's fight info; the matching reply
 * then passes the star and fight checks and goes out as a fight or as a sweep. The last sweep's
 * settings stay in the state, so that OnOnceMore and AutoFightQuickly can repeat it without
 * arguments. One request is followed at a time, and a newer one takes the place of the older.
 * BuyCnt stands apart and offers more fights once the day's are spent.
 */
#include "world/npc/fight/npc_fight_facade.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "activities/vip/vip_tools.h"
#include "battle/fight_tool.h"
#include "config/msg_cfg_tool.h"
#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/sweep/sweep_gain_approach_ui.h"
#include "net/net_mgr.h"
#include "protocol/world/npc_fight.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/fight/npc_fight_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum eNpcFightDifficultyType;

// How long an unanswered challenge blocks another one of the same NPC.
constexpr double kRequestPatienceSeconds = 10;
constexpr std::uint32_t kStarsToSweep = 3;
constexpr std::uint32_t kEliteDailyFights = 3;
constexpr std::uint32_t kDailyFights = 10;

// A singleton, so that it ends with the game: a challenge left unanswered at a game's end would otherwise
// hold up the next game's challenge of that NPC, by a time from the game before. It owns the subscription.
struct FacadeState : Singleton<FacadeState> {
    // Decides whether the awaited reply leads to a sweep or to a fight.
    bool isAutoFight = false;
    bool isTen = false;
    bool isShowPowerBuyUI = false;
    NpcFightFacade::TimesNotEnoughAction onTimesNotEnough;

    /// Of the last sweep, which the repeat and the fast sweep reuse.
    Ref<NpcConfig> npcConfig;

    /// When a challenge of an NPC row was asked for and not yet answered.
    OrderedMap<std::uint32_t, double> lastRequiredNpcTimeDict;
    // The NPC whose reply is awaited, or 0 when none is; replies for other NPCs are ignored.
    std::uint32_t pendingNpcCfgId = 0;
};

FacadeState& State() {
    return FacadeState::Instance();
}

/// The Normal row, when the NPC also has pets for it.
Ref<NpcFightConfig> NormalFight(const NpcConfig& npcCfg) {
    // GetConfig logs a missing row, so callers can give up silently on null.
    const Ref<NpcFightConfig> row = npcCfg.NpcFightCfgMgr.GetConfig(eNFDT_Normal);
    const Ref<NpcPetConfigDict>* pets = npcCfg.NpcPetCfgMgr.Find(eNFDT_Normal);
    return row && pets && *pets && !(*pets)->config.empty() ? row : nullptr;
}

std::uint32_t FirstEntryStars(const MSG::MsgNpcFightInfoRes& res) {
    // No entry counts as no stars won.
    return res.npcFightInfo.empty() ? 0 : res.npcFightInfo.front()->starNumber;
}

void SendFight(const NpcConfig& npcCfg) {
    MSG::MsgNpcFightReq request;
    request.npcCfgId = npcCfg.ID;
    request.diffcultyType = static_cast<std::uint32_t>(eNFDT_Normal);
    NetMgr::Instance().SendMsg(MSG_NPC_FIGHT_REQ, request);
}

void OfferPurchase(std::uint32_t npcCfgId, std::uint32_t price) {
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("NpcFightFacade_4", price),
        [npcCfgId, price] {
            // The balance is checked when the player agrees, not when the box opens, as it may
            // change in between. Having exactly the price is enough.
            if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < price) {
                HintsUI::Instance().ShowByMsgId("LackDiamond");
            } else {
                NpcMgr::Instance().BuyFightCnt(npcCfgId);
            }
        });
}

void OfferVip(std::uint32_t allowance) {
    const Ref<VipConfig> highest = VipMsgBoxUITool::GetMaxVipCfg();
    // The plain hint takes over when there is no highest VIP row or the VIP box reports that it
    // was not shown.
    const bool shown = highest && VipMsgBoxUITool::ShowVipMsgBox(allowance, highest->ResetEliteNpcCnt, [] {
                           WorldNpcNewUI::Instance().SetVisible(false);
                       });
    if (!shown) {
        HintsUI::Instance().ShowByMsgId("NpcFightFacade_1");
    }
}

}  // namespace

void NpcFightFacade::FightNpc(const Ref<NpcConfig>& npcCfg) {
    if (!npcCfg) {
        return;
    }
    Log::Info("NpcFightFacade FightNpc -> {0}", npcCfg->ID);
    const double* asked = State().lastRequiredNpcTimeDict.Find(npcCfg->ID);
    // Asked at second 100, a second challenge at 109 or at 110 is refused, and one at 110.5 goes
    // through. Other NPCs are not held up, since the times are kept by NPC row.
    if (asked && Time::Now() - *asked <= kRequestPatienceSeconds) {
        Log::Info("{0}", MsgCfgTool::GetMsgCfgFormat("NpcFightFacade_7", kRequestPatienceSeconds));
        return;
    }
    if (!NormalFight(*npcCfg)) {
        return;
    }
    // Both flags may be left over from a sweep, and the reply handler would otherwise sweep
    // instead of fight.
    State().isAutoFight = false;
    State().isTen = false;
    RequireFightInfo(*npcCfg);
    State().lastRequiredNpcTimeDict.Set(npcCfg->ID, Time::Now());
}

void NpcFightFacade::AutoFightNpc(const Ref<NpcConfig>& npcCfg, bool isTen, bool isShowPowerBuyUI,
                                  TimesNotEnoughAction onTimesNotEnough) {
    if (!npcCfg || !NormalFight(*npcCfg)) {
        return;
    }
    // Kept beyond this request, because the repeat button calls in again with exactly these
    // values.
    State().npcConfig = npcCfg;
    State().isTen = isTen;
    State().isShowPowerBuyUI = isShowPowerBuyUI;
    State().onTimesNotEnough = std::move(onTimesNotEnough);
    State().isAutoFight = true;
    RequireFightInfo(*npcCfg);
}

void NpcFightFacade::RequireFightInfo(const NpcConfig& npcCfg) {
    // The old subscription goes first, so that a second request before the first reply does not
    // leave two listeners, which would handle one reply twice.
    StopListening();
    State().pendingNpcCfgId = npcCfg.ID;
    NpcMgr::Instance().OnNpcFightResAction.Add(
        &State(), Action<Ref<MSG::MsgNpcFightInfoRes>>(&State(), &NpcFightFacade::onNpcFightResAction));
    NpcMgr::Instance().RequireNpcFightInfo(npcCfg.ID);
}

void NpcFightFacade::StopListening() {
    NpcMgr::Instance().OnNpcFightResAction.RemoveAll(&State());
}

void NpcFightFacade::onNpcFightResAction(Ref<MSG::MsgNpcFightInfoRes> res) {
    // The challenge window asks for every NPC's info: only the answer for this request counts.
    if (!res || res->npcCfgId != State().pendingNpcCfgId) {
        return;
    }
    // One reply serves one request. Listening ends before anything is acted on, so later info for
    // the same NPC does not start another fight.
    StopListening();
    State().pendingNpcCfgId = 0;
    const Ref<NpcConfig> npcCfg = NpcConfigMgr::Instance().GetConfig(res->npcCfgId);
    if (!npcCfg) {
        return;
    }
    // The answer lifts the wait at once, even if a check below refuses the fight, so the player
    // can try again without waiting out the ten seconds.
    State().lastRequiredNpcTimeDict.Remove(res->npcCfgId);
    const Ref<NpcFightConfig> row = NormalFight(*npcCfg);
    if (!row) {
        return;
    }
    // A sweep needs all three stars, so 2 stars end here with the hint. A challenge skips this
    // check and can be made with none.
    if (State().isAutoFight && FirstEntryStars(*res) < kStarsToSweep) {
        HintsUI::Instance().ShowByMsgId("NpcFightUI_ThreeStarAutoFight");
        return;
    }
    if (!NpcFightTool::CheckCanFightNpc(row, res, State().isTen, State().isShowPowerBuyUI,
                                        State().onTimesNotEnough)) {
        return;
    }
    if (State().isAutoFight) {
        NpcMgr::Instance().SweepReq(row, State().isTen);
    } else {
        SendFight(*npcCfg);
    }
}

void NpcFightFacade::OnNpcAutoFightResAction(const Ref<MSG::MSgNpcAutoFightRes>& res) {
    if (!res) {
        return;
    }
    // Captures nothing: pressing the button repeats whatever sweep the state holds at that moment.
    const Action<> again = [] { OnOnceMore(); };
    if (res->fightFinishRwd.Count() == 1) {
        SweepGainApproachUI::Instance().ShowUI(FightTool::HandleFightFinishRwd(res->fightFinishRwd.front()),
                                               again);
    } else {
        SweepGainApproachUI::Instance().ShowUI(FightTool::HandleFightFinishRwds(res->fightFinishRwd), again);
    }
}

void NpcFightFacade::OnOnceMore() {
    // The callback parameter is taken by value, so AutoFightNpc moves from a copy and the stored
    // action survives being stored again.
    AutoFightNpc(State().npcConfig, State().isTen, State().isShowPowerBuyUI, State().onTimesNotEnough);
}

// Repeats the last sweep from fight info already held, which saves a round trip to the server;
// without such info it falls back to the ordinary request.
void NpcFightFacade::AutoFightQuickly() {
    if (!State().npcConfig || !NormalFight(*State().npcConfig)) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfoRes> known = NpcFightMgr::Instance().GetFightInfoRes(State().npcConfig->ID);
    if (!known) {
        OnOnceMore();
        return;
    }
    // Both values are set by hand because no request is made here: a challenge may have cleared
    // the flag, and the handler drops a reply whose NPC is not the pending one.
    State().isAutoFight = true;
    State().pendingNpcCfgId = known->npcCfgId;
    onNpcFightResAction(known);
}

void NpcFightFacade::BuyCnt(const Ref<NpcConfig>& npcCfg, const Ref<NpcFightConfig>& npcFightCfg,
                            const Ref<MSG::MsgNpcFightInfoRes>& res) {
    if (!npcCfg || !npcFightCfg || !res || res->npcFightInfo.empty()) {
        return;
    }
    const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(npcCfg->SceneId);
    if (!scene) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfo>& info = res->npcFightInfo.front();
    // A purchase is offered only when today's count equals the day's allowance, 3 in an elite
    // scene and 10 elsewhere; any other count gets the hint.
    if (info->todayFightCnt != (scene->IsElite ? kEliteDailyFights : kDailyFights)) {
        HintsUI::Instance().ShowByMsgId("NpcFightFacade_0");
        return;
    }
    const std::uint32_t bought = info->buyFightCnt;
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    // The VIP limit applies to elite scenes alone and comes before the price list, so a player at
    // the limit is shown the VIP offer even if a further price exists.
    if (scene->IsElite && vip && bought >= vip->ResetEliteNpcCnt) {
        OfferVip(vip->ResetEliteNpcCnt);
    } else if (bought < npcFightCfg->BuyFightCntCostDiamond.size()) {
        // The number bought so far is also the index of the next price. With prices 20, 50 and
        // 100, one purchase made offers 50, and three made run past the list and end in the hint.
        OfferPurchase(res->npcCfgId, npcFightCfg->BuyFightCntCostDiamond[static_cast<int>(bought)]);
    } else {
        HintsUI::Instance().ShowByMsgId("NpcFightFacade_1");
    }
}

std::uint32_t NpcFightFacade::GetPendingNpcCfgId() {
    return State().pendingNpcCfgId;
}

}  // namespace wm
