/*
 * Fills one grid with a victory's reward items followed by its rune, one cell each. Show also
 * returns the grid to its start, while Fill leaves the scroll position to the caller.
 */
#include "battle/ui/results/fight_reward_list.h"

#include "battle/fight_tool.h"

namespace wm {

FightRewardList::FightRewardList(Handle<Node> node)
    : UIView(std::move(node)), cells(Bind<Grid>("Scroll View/Grid"), BindNode("Scroll View/ItemWidget")) {}

void FightRewardList::Show(const Ref<MSG::MsgFightFinishReward>& reward,
                           const Ref<MSG::MsgRuneDataInfo>& rune) {
    Fill(reward, rune);
    cells.ScrollToStart();
}

void FightRewardList::Fill(const Ref<MSG::MsgFightFinishReward>& reward,
                           const Ref<MSG::MsgRuneDataInfo>& rune) {
    cells.RemoveAll();
    if (reward) {
        for (const Ref<RewardItem>& item : FightTool::HandleFightFinishRwd(reward)) {
            AddCell().Refresh(item, nullptr);
        }
    }
    if (rune) {
        AddCell().Refresh(rune, 1, nullptr);
    }
}

RewardGridItem& FightRewardList::AddCell() {
    // The count before the add serves as the new cell's key and order: with two cells present, the
    // next gets 2.
    const int place = cells.GetCount();
    const Ref<RewardGridItem> cell = cells.GetOrAdd(place);
    cell->SetOrder(place);
    return *cell;
}

}  // namespace wm
