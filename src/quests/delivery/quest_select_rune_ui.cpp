/*
 * Offers the bag runes that fit a quest's rune target and sends the player's pick as an NPC
 * command request. Showing the window first makes the delivery hold the quest, its target and the
 * NPC; the grid is then rebuilt from the rune bag. A clicked cell reads that same delivery back
 * through the window's singleton, sends its own bag index with the request and hides the window.
 */
#include "quests/delivery/quest_select_rune_ui.h"

#include "engine/base/format.h"
#include "protocol/pets/rune_bag.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "runes/rune_mgr.h"
#include "runes/widgets/rune_widget.h"
#include "ui/widgets/common_bg_widget.h"

namespace wm {

WM_WINDOW(QuestSelectRuneUI);

void QuestSelectRuneGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    runeWidget = MakeRef<RuneWidget>(
        parentGO, Action<Ref<MSG::MsgRuneDataInfo>>{this, &QuestSelectRuneGridItem::OnChoose}, false);
}

void QuestSelectRuneGridItem::RefreshUI(std::uint32_t bagIndex, const Ref<MSG::MsgRuneDataInfo>& rune) {
    index = bagIndex;
    runeData = rune;
    runeWidget->Clear();
    runeWidget->Refresh(rune);
}

// The null rune, not the zero index, marks a cell as empty: OnChoose tests only the rune.
void QuestSelectRuneGridItem::Clear() {
    index = 0;
    runeData = nullptr;
}

// The rune passed in goes unused, because the request carries the bag index stored by the last
// RefreshUI.
void QuestSelectRuneGridItem::OnChoose(const Ref<MSG::MsgRuneDataInfo>&) {
    QuestSelectRuneUI& window = QuestSelectRuneUI::Instance();
    const QuestDelivery& delivery = window.GetDelivery();
    if (!runeData || !delivery.IsHeld()) {
        return;
    }
    QuestMgr::Instance().NpcCommandReq(delivery.GetQuestTargetInfo()->questTargetCfg->TargetType,
                                       delivery.GetQuestInfo()->questId, delivery.GetNpcId(), index, 0);
    window.SetVisible(false);
}

void QuestSelectRuneUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    bgWidget = MakeRef<CommonBgWidget>(BindNode("BgContainer"), this);
    runeGrid = MakeRef<UIGridTemplate<std::uint32_t, QuestSelectRuneGridItem>>(
        Bind<Grid>("TopContainer/Scroll View/Grid"), BindNode("TopContainer/Scroll View/RuneButton"));
}

void QuestSelectRuneUI::ShowWithQuestId(std::uint32_t questId, std::uint32_t talkingNpcId) {
    if (!delivery.Hold(questId, talkingNpcId, QuestRuneTool::IsGiveNpcRuneQuestTargetType)) {
        return;
    }
    CheckLoadResource();
    // Cells are keyed by bag index, so without this a rune offered for the previous quest could
    // stay in the grid.
    runeGrid->RemoveAll();
    const Ref<QuestTargetConfig>& target = delivery.GetQuestTargetInfo()->questTargetCfg;
    for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
        if (QuestRuneTool::IsFitRune(*target, *entry->runeData)) {
            const Ref<QuestSelectRuneGridItem> cell = runeGrid->GetOrAdd(index);
            cell->RefreshUI(index, entry->runeData);
            // In bag order.
            cell->SetName(Format("{0:D4}", index));
        }
    }
    runeGrid->RePositionNow();
    runeGrid->ScrollToStart();
    SetVisible(true);
}

}  // namespace wm
