/*
 * Sends the egg machines' requests and passes the server's replies on as events, so that windows
 * need not know the network layer. Init registers the three reply handlers and Release drops them;
 * between the two, a request's result comes back through one of the events, not as a return value.
 * Apart from that traffic, it sorts an activity's prizes into preview tabs by rarity and maps a
 * machine to its category row.
 */
#include "pets/acquisition/lottery/lottery_egg_mgr.h"

#include <cmath>

#include "activities/info/activity_info_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/lottery_egg.pb.h"

namespace wm {
namespace {

// Runs from the highest rarity to the lowest, so rarity r has index 5 - r: 5 is Secret at 0, and 1
// is Normal at 4. The order must match that sum in MakePreviewTabs.
constexpr const char* kRarityNames[] = {"Secret", "Legend", "Unique", "Rare", "Normal"};
constexpr int kLowestRarity = 1;
// Title messages are counted from this type, so the pet machine reads LotteryEggMgr_0. The other
// titles depend on the distance between the enum values.
constexpr int kFirstTitledType = static_cast<int>(eActivityType::eATYT_PetLotteryEgg);

// Reward type 0 is the prize list.
constexpr std::uint32_t kPrizeRewardType = 0;

List<Ref<MSG::MsgActivityRewardItem>> PrizesOf(eActivityType type) {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(type),
                                                            kPrizeRewardType);
}

}  // namespace

WM_GAME_MODULE(LotteryEggMgr);

void LotteryEggMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LOTTERYEGG_DRAW_RES, this, &LotteryEggMgr::onDrawRes);
    net.RegMsgAction(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, this, &LotteryEggMgr::onConvertEggPointRes);
    net.RegMsgAction(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, this, &LotteryEggMgr::onConvertLotteryToken);
}

// Listeners get the whole reply here, while the two conversion handlers pass on just the number.
void LotteryEggMgr::onDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply) {
    OnDrawResAction(reply);
}

void LotteryEggMgr::onConvertEggPointRes(Ref<MSG::MsgLotteryEggConvertEggPointRes> reply) {
    OnConvertResAction(reply->convertNumber);
}

void LotteryEggMgr::onConvertLotteryToken(Ref<MSG::MsgLotteryEggConvertLotteryTokenRes> reply) {
    OnTokenConvertSuccess(reply->getDiamond);
}

void LotteryEggMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LotteryEggMgr::DrawReq(eActivityType type, bool isTenDraw) {
    MSG::MsgLotteryEggDrawReq request;
    request.drawType = static_cast<std::uint32_t>(type);
    request.isTenDraw = isTenDraw;
    NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_DRAW_REQ, request);
}

void LotteryEggMgr::ConvertEggPointReq(std::uint32_t amount) {
    MSG::MsgLotteryEggConvertEggPointReq request;
    request.convertNumber = amount;
    NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, request);
}

void LotteryEggMgr::ConvertLotteryTokenReq() {
    NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ,
                               MSG::MsgLotteryEggConvertLotteryTokenReq());
}

RewardPreviewTabs LotteryEggMgr::GetPreviewDataList(eActivityType type) const {
    return MakePreviewTabs(type, PrizesOf(type));
}

// Makes all five tabs first, because a prize finds its tab by index, and drops the empty ones once
// every prize is placed.
RewardPreviewTabs LotteryEggMgr::MakePreviewTabs(eActivityType type,
                                                 const List<Ref<MSG::MsgActivityRewardItem>>& prizes) {
    const std::string title =
        MsgCfgTool::GetMsgByMsgId(Format("LotteryEggMgr_{0}", static_cast<int>(type) - kFirstTitledType));
    RewardPreviewTabs tabs;
    for (const char* name : kRarityNames) {
        auto tab = MakeRef<RewardPreviewUIData>();
        tab->tabName = name;
        tab->titleName = title;
        tab->atyType = type;
        tabs.push_back(tab);
    }
    for (const Ref<MSG::MsgActivityRewardItem>& prize : prizes) {
        // A rarity that is no number, or outside the five, has no tab.
        if (!prize || prize->atyRwdType != 0 || !(prize->condition1 >= kLowestRarity) ||
            prize->condition1 > kRarities) {
            continue;
        }
        // A fractional rarity counts as the whole number below it: 4.7 becomes 4 and goes to index
        // 1, Legend. The range check above keeps the index within 0 to 4.
        const int rarity = static_cast<int>(std::floor(prize->condition1));
        tabs[kRarities - rarity]->rewardItems.push_back(prize);
    }
    // Filtering must stay last, since removing a tab earlier would shift the indexes used in the
    // loop.
    return tabs.FindAll([](const Ref<RewardPreviewUIData>& tab) { return !tab->rewardItems.empty(); });
}

// Rows start at 1, so the third machine of the list gives 3, and 0 means that the type has no row.
int LotteryEggMgr::GetCategoryRowId(eActivityType type) {
    for (std::size_t place = 0; place < eggTypeList.size(); ++place) {
        if (eggTypeList[place] == type) {
            return static_cast<int>(place) + 1;
        }
    }
    return 0;
}

}  // namespace wm
