/*
 * Shows received rewards on an item page and a rune page, one at a time. The public overloads
 * bring their input down to a reward list and a rune list, and Present stores both, shows the
 * first page and opens or queues the window. ShowNextPage empties a list as it shows it, so the
 * two lists hold only what is still to come. A tap asks for the next page and closes the window
 * once both are empty. Nodes are bound in OnInitUICtrl, so the entry points check
 * CheckLoadResource before they touch them.
 */
#include "items/rewards/windows/reward_ui.h"

#include "activities/welfare/gift_bag_config.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/gui/controls/scroll_view.h"
#include "items/rewards/reward_cells.h"
#include "items/rewards/windows/reward_page.h"
#include "protocol/activity/gift_bag.pb.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr int kStarCount = 3;
constexpr int kRuneButtonCount = 18;
constexpr Vec3 kItemPagePosition{0, 35, 0};
constexpr Vec3 kRunePagePosition{0, 23, 0};
constexpr Vec3 kSweepItemPagePosition{0, -35, 0};
constexpr Vec3 kSweepRunePagePosition{0, -58, 0};
constexpr Vec3 kRuneListSpring{3, -12, 0};
constexpr float kRuneListSpringStrength = 50;
// Two rewards spring to x = 180; four or more share -29.
constexpr RewardRowSprings kItemRowSprings{.y = 0, .x = {350, 180, 70, -29}};

// Names the bag if its config row exists, and otherwise falls back to the message without a name.
void ReportEmptyGiftBag(std::uint32_t bagId) {
    const Ref<GiftBagConfig> bag = GiftBagConfigMgr::Instance().GetConfig(bagId);
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_Ok,
        bag ? MsgCfgTool::GetMsgCfgFormat("StoreUI_Giftbag_BuySuccessWithName", bag->GiftName)
            : MsgCfgTool::GetMsgByMsgId("StoreUI_Giftbag_BuySuccess"));
}

}  // namespace

WM_WINDOW(RewardUI);

std::string RewardUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

// From here on, reward events can reach the window, even before its layout is loaded; Present
// checks for that.
void RewardUI::Init() {
    BaseUI::Init();
    rwdEvtHandler.Init();
}

void RewardUI::Release() {
    BaseUI::Release();
    rwdEvtHandler.Release();
}

// The lists are cleared before they are filled, so a second run does not leave old nodes in front
// of the new ones.
void RewardUI::OnInitUICtrl() {
    normalRwdBgTS = BindNode("BgContainer/NormalBgSprite");
    npcAutoFightBgTS = BindNode("BgContainer/NpcAutoFightContainer");
    starSpriteList.clear();
    for (int number = 1; number <= kStarCount; ++number) {
        starSpriteList.push_back(
            BindNode(Format("BgContainer/NpcAutoFightContainer/StarContainer/Star{0}BgSprite", number)));
    }
    itemPage = MakeRef<RewardPage<RewardUIItemWidget>>(BindNode("RwdItemContainer"), kItemRowSprings);
    runeWidgetContainer = BindNode("RuneContainer");
    runeListWidgetContainer = BindNode("RuneListContainer");
    runeWidget = MakeRef<RuneWidget>(BindNode("RuneContainer/RuneButton"), nullptr, false);
    runeListWidget.clear();
    runeListWidgets.clear();
    for (int number = 1; number <= kRuneButtonCount; ++number) {
        runeListWidget.push_back(
            BindNode(Format("RuneListContainer/RwdScrollView/Grid/RuneButton{0}", number)));
        // Wraps the node just added, so the same index in runeListWidget and runeListWidgets means
        // the same button.
        runeListWidgets.push_back(MakeRef<RuneWidget>(runeListWidget.back(), nullptr, false));
    }
    OnClick("BlurButton", [this] { onBlurAction(); });
    // The scroll view has a BlurButton of its own, and a tap on either one turns the page.
    OnClick("RwdItemContainer/RwdScrollView/BlurButton", [this] { onBlurAction(); });
}

void RewardUI::ShowRewardUI(const RewardList& rewards, bool immediatelyOpen, Action<> onFinished) {
    ShowRewardUI(rewards, Runes(), immediatelyOpen, std::move(onFinished));
}

void RewardUI::ShowRewardUI(const RewardList& rewards, const Ref<MSG::MsgRuneDataInfo>& rune,
                            bool immediatelyOpen, Action<> onFinished) {
    ShowRewardUI(rewards, rune ? Runes{rune} : Runes(), immediatelyOpen, std::move(onFinished));
}

// With both lists empty, the window keeps what it shows and onFinished is not called.
void RewardUI::ShowRewardUI(const RewardList& rewards, const Runes& runes, bool immediatelyOpen,
                            Action<> onFinished) {
    if (!rewards.empty() || !runes.empty()) {
        Present(rewards, runes, Page::Items, immediatelyOpen, std::move(onFinished));
    }
}

// A runeId of 0 means no rune. It becomes a null reference, which the overload for a single rune
// turns into an empty list.
void RewardUI::ShowRewardUI(const RewardList& rewards, std::uint32_t runeId, bool immediatelyOpen,
                            Action<> onFinished) {
    const Ref<MSG::MsgRuneDataInfo> rune = runeId != 0 ? RuneTool::GetMsgRuneDataByRuneId(runeId) : nullptr;
    ShowRewardUI(rewards, rune, immediatelyOpen, std::move(onFinished));
}

// Calls Present directly, unlike the other overloads, because it wants the rune page first.
void RewardUI::ShowRewardUI(const MSG::MsgGiftBagBuyInfo& giftBag, bool immediatelyOpen,
                            Action<> onFinished) {
    using enum eRewardItemType;
    RewardList rewards = RewardTool::Amounts(
        {{eRTT_Power, giftBag.power}, {eRTT_Diamond, giftBag.diamond}, {eRTT_Gold, giftBag.gold}});
    rewards.Append(RewardTool::GetRewardList(giftBag.itemInfo));
    if (rewards.empty() && giftBag.runeData.empty()) {
        // What the window showed goes all the same, open or waiting for its turn.
        if (CheckLoadResource()) {
            clear();
        }
        ReportEmptyGiftBag(giftBag.giftBagId);
        return;
    }
    Present(rewards, giftBag.runeData, Page::Runes, immediatelyOpen, std::move(onFinished));
}

void RewardUI::ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId,
                               bool immediatelyOpen, Action<> onFinished) {
    ShowAtyRewardUI(atyType, atyRwdType, List<std::uint32_t>{atyRwdId}, immediatelyOpen,
                    std::move(onFinished));
}

void RewardUI::ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType,
                               const List<std::uint32_t>& atyRwdIds, bool immediatelyOpen,
                               Action<> onFinished) {
    ShowRewardUI(RewardTool::OfActivity(atyType, atyRwdType, atyRwdIds), immediatelyOpen,
                 std::move(onFinished));
}

// Call it after the rewards are set: Present goes through clear, which puts the normal look back
// and turns the stars off.
void RewardUI::ShowNpcAutoFightRwd(int star) {
    if (CheckLoadResource()) {
        SetSweepLook(true, star);
    }
}

void RewardUI::Present(const RewardList& rewards, const Runes& runes, Page first, bool immediatelyOpen,
                       Action<> onFinished) {
    if (!CheckLoadResource()) {
        return;
    }
    // Must come before the lists are stored, since it empties them. It also removes pages left
    // from an earlier call.
    clear();
    rwdItemList = rewards;
    runeDataInfoList = runes;
    // The page is filled before the window opens, so it never opens on the blank state that clear
    // leaves.
    ShowNextPage(first);
    onHandleOpen(immediatelyOpen || Edition::IsVest(), std::move(onFinished));
}

void RewardUI::SetSweepLook(bool sweep, int star) {
    normalRwdBgTS->SetActive(!sweep);
    npcAutoFightBgTS->SetActive(sweep);
    for (int place = 0; place < kStarCount; ++place) {
        // With star = 2, places 0 and 1 are lit and place 2 is off.
        starSpriteList[place]->SetActive(place < star);
    }
    itemPage->GetSceneNode()->SetLocalPosition(sweep ? kSweepItemPagePosition : kItemPagePosition);
    runeWidgetContainer->SetLocalPosition(sweep ? kSweepRunePagePosition : kRunePagePosition);
}

void RewardUI::clear() {
    SetSweepLook(false, 0);
    itemPage->Clear();
    showRuneContainer({});
    rwdItemList.clear();
    runeDataInfoList.clear();
}

// Runes win if they are preferred or no rewards are left; otherwise the rewards are shown. Given
// both lists and Page::Items, the first call shows the rewards, the second the runes, and the
// third returns false.
bool RewardUI::ShowNextPage(Page preferred) {
    if (!runeDataInfoList.empty() && (preferred == Page::Runes || rwdItemList.empty())) {
        itemPage->Clear();
        // The exchange empties the member while the old list lives on until the call ends, so
        // these runes are not offered again on the next tap.
        showRuneContainer(std::exchange(runeDataInfoList, {}));
        return true;
    }
    if (rwdItemList.empty()) {
        return false;
    }
    showRuneContainer({});
    itemPage->Show(std::exchange(rwdItemList, {}));
    return true;
}

// One rune gets the large single widget, several get the list, and an empty list hides both
// containers.
void RewardUI::showRuneContainer(const Runes& runes) {
    runeWidgetContainer->SetActive(runes.Count() == 1);
    runeListWidgetContainer->SetActive(runes.Count() > 1);
    if (runes.Count() == 1) {
        runeWidget->Refresh(runes.front());
    }
    // Goes over all the buttons, not just the runes, so that those of a longer earlier list are
    // switched off. Five runes leave places 0 to 4 on and 5 to 17 off.
    for (int place = 0; place < kRuneButtonCount; ++place) {
        runeListWidget[place]->SetActive(runes.HasIndex(place));
        if (runes.Count() > 1 && runes.HasIndex(place)) {
            runeListWidgets[place]->Refresh(runes[place]);
        }
    }
    // Buttons have just been switched on or off, so the grid has to be laid out again.
    Bind<Grid>("RuneListContainer/RwdScrollView/Grid")->RequestReposition();
    if (!runes.empty()) {
        Bind<ScrollView>("RuneListContainer/RwdScrollView")
            ->SpringTo(kRuneListSpring, kRuneListSpringStrength);
    }
}

// After a gift bag with runes and items, the first tap brings the items and the second closes the
// window.
void RewardUI::onBlurAction() {
    if (!ShowNextPage(Page::Items)) {
        SetVisible(false);
    }
}

}  // namespace wm
