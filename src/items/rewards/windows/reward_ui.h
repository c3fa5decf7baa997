#pragma once

#include "items/reward_item.h"
#include "items/rewards/windows/reward_event_handler.h"
#include "items/rewards/windows/reward_popup.h"

namespace MSG {
struct MsgGiftBagBuyInfo;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

class RuneWidget;

class RewardUIItemWidget;
template <class Cell>
class RewardPage;
enum class eActivityType : int;

/// Presents what the player has just received: a page of rewards and a page of runes, a tap apart. Each call
/// replaces what was shown before, and one with nothing to show does nothing.
class RewardUI : public RewardPopup<RewardUI> {
public:
    using Runes = List<Ref<MSG::MsgRuneDataInfo>>;

    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    void ShowRewardUI(const RewardList& rewards, bool immediatelyOpen, Action<> onFinished = nullptr);
    void ShowRewardUI(const RewardList& rewards, const Ref<MSG::MsgRuneDataInfo>& rune, bool immediatelyOpen,
                      Action<> onFinished = nullptr);
    void ShowRewardUI(const RewardList& rewards, const Runes& runes, bool immediatelyOpen,
                      Action<> onFinished = nullptr);
    void ShowRewardUI(const RewardList& rewards, std::uint32_t runeId, bool immediatelyOpen,
                      Action<> onFinished = nullptr);

    /// Its runes come first. An empty bag only gets a message box.
    void ShowRewardUI(const MSG::MsgGiftBagBuyInfo& giftBag, bool immediatelyOpen,
                      Action<> onFinished = nullptr);

    void ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId,
                         bool immediatelyOpen, Action<> onFinished = nullptr);
    void ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType,
                         const List<std::uint32_t>& atyRwdIds, bool immediatelyOpen,
                         Action<> onFinished = nullptr);

    /// Adds the stars of a swept fight to what is being shown.
    void ShowNpcAutoFightRwd(int star);

protected:
    void OnInitUICtrl() override;

private:
    enum class Page : int { Items, Runes };

    void Present(const RewardList& rewards, const Runes& runes, Page first, bool immediatelyOpen,
                 Action<> onFinished);
    void SetSweepLook(bool sweep, int star);

    /// The normal look with every page hidden and nothing left to show.
    void clear();

    /// Shows that page if it has anything left, or else the other; false when neither has.
    bool ShowNextPage(Page preferred);
    void showRuneContainer(const Runes& runes);
    void onBlurAction();

    Handle<Node> normalRwdBgTS;
    Handle<Node> npcAutoFightBgTS;
    List<Handle<Node>> starSpriteList;
    Ref<RewardPage<RewardUIItemWidget>> itemPage;
    Handle<Node> runeWidgetContainer;
    Handle<Node> runeListWidgetContainer;
    List<Handle<Node>> runeListWidget;
    Ref<RuneWidget> runeWidget;
    List<Ref<RuneWidget>> runeListWidgets;

    /// What has not had its page yet.
    RewardList rwdItemList;
    Runes runeDataInfoList;

    RewardEventHandler rwdEvtHandler;
};

}  // namespace wm
