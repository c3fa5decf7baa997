/*
 * Fills the rows of the rank activities: a player's place with its rewards, a number to reach with
 * its claim button, and the player's own standing. Init binds a row's nodes once, and Refresh may
 * then be called again and again with new data. Clicks use what the row last stored, the player id
 * or the reward id, so these must be set with the data shown. The rows also name themselves with
 * numbers that carry their sort order.
 */
#include "activities/events/activity_rank_cells.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "net/net_mgr.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena_rank_reward.pb.h"
#include "ui/common_ui_tool.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kMedals = 3;
// Keeps the names of rank rows at six digits, so that they sort as text the way they do as
// numbers: ranks 2 and 10 become 100002 and 100010, where plain "10" would come before "2".
constexpr std::uint32_t kRankRowBase = 100000;
// The three bases set the bands of the number rows: reached and unclaimed lowest, then those still
// ahead, then the claimed ones.
constexpr std::uint32_t kReachedBase = 101000000;
constexpr std::uint32_t kAheadBase = 201000000;
constexpr std::uint32_t kClaimedBase = 301000000;

// The button nodes are numbered from 1, so the icon at index 0 is RwdItemButton1.
List<Ref<RewardItemWidget>> RewardIconsOf(const Handle<Node>& row, int count) {
    List<Ref<RewardItemWidget>> icons;
    for (int place = 1; place <= count; ++place) {
        icons.push_back(
            MakeRef<RewardItemWidget>(row->Find(Format("RwdItemContainer/RwdItemButton{0}", place))));
    }
    return icons;
}

}  // namespace

ActivityRankRankIndexWidget::ActivityRankRankIndexWidget(Handle<Node> node) : UIView(std::move(node)) {
    rankBgSprite = Bind<Sprite>("RankBgSprite");
    top3RankSprite = Bind<Sprite>("Top3RankSprite");
    rankWidget = BindNode("RankWidget");
    rankLabel = Bind<Label>("RankWidget/RankLabel");
}

void ActivityRankRankIndexWidget::SetRankIndex(std::uint32_t rankIndex) {
    // Everything is hidden first because a reused row may change between medal and number; only
    // the parts for the new rank are turned on again.
    rankBgSprite->GetNode()->SetActive(false);
    top3RankSprite->GetNode()->SetActive(false);
    rankWidget->SetActive(false);
    // Ranks past the medals show as a number: rank 4 gets the label, while rank 3 gets the sprites
    // whose names contain Head3.
    if (rankIndex > kMedals) {
        rankWidget->SetActive(true);
        rankLabel->SetText(std::to_string(rankIndex));
        return;
    }
    rankBgSprite->GetNode()->SetActive(true);
    rankBgSprite->SetSpriteName(Format("RankUI_Head{0}_Bg4", rankIndex));
    top3RankSprite->GetNode()->SetActive(true);
    top3RankSprite->SetSpriteName(Format("RankUI_Head{0}_Bg3", rankIndex));
}

void ActivityRankGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rankIndexWidget = std::make_unique<ActivityRankRankIndexWidget>(BindNode("RankIndexContainer"));
    headSprite = Bind<Sprite>("PlayerInfoContainer/PlayerHeadSprite");
    nameLabel = Bind<Label>("PlayerInfoContainer/PlayerNameLabel");
    valueLabel = Bind<Label>("PlayerInfoContainer/ValueContainer/ValueLabel");
    rewardIcons = RewardIconsOf(parentGO, kRewardIcons);
    // The handler is bound once and reads `playerId` at the click, so it follows the latest
    // Refresh. An id of 0 stands for no player, and the click then sends nothing.
    OnClick({}, [this] {
        if (playerId != 0) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId, eProxyPlayerType::Normal);
        }
    });
}

void ActivityRankGridItem::Refresh(std::uint32_t rankIndex, std::uint64_t player, std::uint32_t playerHead,
                                   const std::string& playerName, std::uint32_t value,
                                   const RewardList& rewards) {
    playerId = player;
    rankIndexWidget->SetRankIndex(rankIndex);
    headSprite->GetNode()->SetActive(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, playerHead);
    nameLabel->SetText(playerName);
    valueLabel->SetText(std::to_string(value));
    RewardTool::SetRwdItemWidgetList(rewardIcons, rewards);
    SetName(std::to_string(rankIndex + kRankRowBase));
}

ActivityRankNumberButtonContainer::ActivityRankNumberButtonContainer(Handle<Node> node, Action<> onClaim)
    : UIView(std::move(node)) {
    getButton = OnClick("GetButton", std::move(onClaim));
    noFinishedLabel = BindNode("NoFinishedLabel");
    getRwdSprite = BindNode("GetRwdSprite");
}

// Exactly one of the three shows. Claimed wins over finished, so a claimed row has no button
// whatever `isFinished` says.
void ActivityRankNumberButtonContainer::Refresh(bool isFinished, bool isGetRwd) {
    getRwdSprite->SetActive(isGetRwd);
    getButton->GetNode()->SetActive(!isGetRwd && isFinished);
    noFinishedLabel->SetActive(!isGetRwd && !isFinished);
}

void ActivityRankNumberGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    numberLabel = Bind<Label>("ValueContainer/NumberLabel");
    rewardIcons = RewardIconsOf(parentGO, ActivityRankGridItem::kRewardIcons);
    // The callback captures this row, which owns the container through a unique_ptr, so the two
    // share their lifetime.
    buttonContainer = std::make_unique<ActivityRankNumberButtonContainer>(BindNode("ButtonContainer"),
                                                                          [this] { OnClaim(); });
}

// Chooses the message and the id that a claim will send. Refresh touches neither, so a row given
// another reward needs this call as well.
void ActivityRankNumberGridItem::SetRwdCfg(bool isArena, std::uint32_t rewardId) {
    isArenaRwd = isArena;
    cfgId = rewardId;
}

void ActivityRankNumberGridItem::Refresh(std::uint32_t reachNumber, const RewardList& rewards,
                                         bool isFinished, bool isGetRwd) {
    numberLabel->SetText(std::to_string(reachNumber));
    RewardTool::SetRwdItemWidgetList(rewardIcons, rewards);
    buttonContainer->Refresh(isFinished, isGetRwd);
    // For a number of 500 the name is 100999500 when reached, 200999500 when still ahead and
    // 300999500 when claimed. The number is subtracted, so within a band larger ones get lower
    // names: 1000 gives 100999000. Numbers up to 1000000 keep the name at nine digits and inside
    // its band.
    const std::uint32_t base = isGetRwd ? kClaimedBase : isFinished ? kReachedBase : kAheadBase;
    SetName(std::to_string(base - reachNumber));
}

// The button stays up while the reply is out: the server refuses a second claim.
void ActivityRankNumberGridItem::OnClaim() {
    NetMgr& net = NetMgr::Instance();
    // The two activities have separate messages, and the reward id goes out under whichever one
    // SetRwdCfg chose.
    if (isArenaRwd) {
        MSG::MsgRankArenaGetRewardReq request;
        request.rwdId = cfgId;
        net.SendMsg(MSG_RANK_ARENA_GETREWARD_REQ, request);
    } else {
        MSG::MsgRankCatchPetGetRewardReq request;
        request.rwdId = cfgId;
        net.SendMsg(MSG_RANK_CATCHPET_GETREWARD_REQ, request);
    }
}

ActivityRankPlayerInfoContainer::ActivityRankPlayerInfoContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    rankLabel = Bind<Label>("MyRankWidget/RankLabel");
    valueLabel = Bind<Label>("ValueContainer/ValueLabel");
}

// Rank 0 means that the player is not ranked and shows a text instead of a number; the value is
// shown either way.
void ActivityRankPlayerInfoContainer::Refresh(std::uint32_t rankIndex, std::uint32_t value) {
    rankLabel->SetText(rankIndex == 0 ? MsgCfgTool::GetMsgByMsgId("PlayerNoInRank")
                                      : std::to_string(rankIndex));
    valueLabel->SetText(std::to_string(value));
}

}  // namespace wm
