#include "quests/windows/main_quest_info_ui_module.h"

#include <algorithm>

#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_tool.h"

#include "app/values/misc_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_cells.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk_entries/quest_tool.h"
#include "quests/windows/quest_info_ui.h"
#include "ui/framework/cells_in_reach.h"

namespace wm {
namespace {

using enum eQuestStatus;

constexpr std::uint64_t kTypeWeight = 100000000;
// The list's top: where the layout rests it, with its clip.
constexpr Vec3 kListTop{35, -55, 0};
constexpr Vec2 kListTopClip{0, 7};

// A quest known only from an NPC's sync may lack its row.
bool IsListed(const QuestInfo& quest) {
    return quest.questCfg != nullptr;
}

std::uint64_t StatusKey(eQuestStatus status) {
    switch (status) {
        case eQS_Available:
            return 3000000;
        case eQS_InComplete:
            return 2000000;
        case eQS_Complete:
            return 1000000;
        default:
            return 9000000;
    }
}

}  // namespace

void MainQuestInfoWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    mainQuestSprite = BindNode("PrefixContainer/MainSprite");
    branchSprite = BindNode("PrefixContainer/BranchSprite");
    titleLabel = Bind<Label>("MainContainer/TitleLabel");
    descLabel = Bind<Label>("MainContainer/DescLabel");
    questTargetCntBar = Bind<ProgressBar>("TitleContainer/TargetProgressBar");
    questTargetCntLabel = Bind<Label>("TitleContainer/TargetProgressBar/NumberLabel");
    for (std::size_t i = 0; i < rewardGrid.size(); ++i) {
        rewardGrid[i] = MakeRef<RewardGridItem>();
        rewardGrid[i]->Init(BindNode(Format("RwdItemContainer/ScrollView/ItemWidget{0}", i + 1)));
    }
    goButton = OnClick("ButtonContainer/GoButton", [this] { OnGo(); })->GetNode();
    getButton = BindNode("ButtonContainer/GetButton");
    doneButton = BindNode("ButtonContainer/DoneButton");
}

std::uint64_t MainQuestInfoWidget::SortNumber(const QuestInfo& quest) {
    const auto type = static_cast<std::uint64_t>(quest.questCfg->QuestType);
    return StatusKey(quest.questStatus) + type * kTypeWeight + quest.questCfg->ID;
}

MainQuestInfoWidget::Shown MainQuestInfoWidget::ShownOf(const QuestInfo& quest) {
    Shown shown{.questId = quest.questId,
                .questStatus = quest.questStatus,
                .firstPetCfgId = MiscMgr::Instance().GetFirstPetCfgId()};
    for (std::size_t slot = 0; slot < quest.targetInfo.size(); ++slot) {
        if (const Ref<QuestTargetInfo>& target = quest.targetInfo[slot]) {
            shown.slots[slot] = {true, target->questTargetId, target->currentCount, target->isCompleted};
        }
    }
    return shown;
}

bool MainQuestInfoWidget::Refresh(const Ref<QuestInfo>& quest) {
    followed = false;
    const Shown state = ShownOf(*quest);
    if (quest == questInfo && state == shownState) {
        return false;
    }
    shownState = state;
    questInfo = quest;
    const Ref<QuestConfig>& row = quest->questCfg;
    const bool isMainLine = row->QuestType == eQuestType::eQT_MainLine;
    mainQuestSprite->SetActive(isMainLine);
    branchSprite->SetActive(!isMainLine);
    titleLabel->SetText(row->Title);
    ShowProgress();
    const List<Ref<RewardItem>> rewards =
        row->QuestReward ? row->QuestReward->GetRewardItemList() : List<Ref<RewardItem>>();
    FillRewards(rewards);
    if (row->QuestReward) {
        ShowRuneReward(*row->QuestReward, rewards.size());
    }
    sortNumber = SortNumber(*quest);
    SetName(std::to_string(sortNumber));
    return true;
}

// A long list's cells beyond the view are switched off: reading each one's targets at every open, for
// nothing shown, cost more than the rest of the refresh.
bool MainQuestInfoWidget::Follow(const Ref<QuestInfo>& quest) {
    followed = true;
    const std::uint64_t number = SortNumber(*quest);
    if (quest == questInfo && number == sortNumber) {
        return false;
    }
    questInfo = quest;
    sortNumber = number;
    SetName(std::to_string(sortNumber));
    return true;
}

void MainQuestInfoWidget::ShowFollowed() {
    if (followed) {
        Refresh(questInfo);
    }
}

void MainQuestInfoWidget::ShowProgress() {
    std::uint32_t count = 0;
    std::uint32_t done = 0;
    for (const Ref<QuestTargetInfo>& slot : questInfo->targetInfo) {
        if (slot) {
            ++count;
            done += slot->isCompleted ? 1 : 0;
        }
    }
    const Ref<QuestTargetInfo> first = questInfo->GetTargetInfo(0);
    const bool hasTargets = first != nullptr;
    descLabel->SetText(hasTargets ? questInfo->questCfg->Content : questInfo->questCfg->AvailableContent);
    // A reused cell shows its bar again once the quest has targets.
    questTargetCntBar->GetNode()->SetActive(hasTargets);
    if (hasTargets) {
        const std::uint32_t needed = first->questTargetCfg ? first->questTargetCfg->TargetCount : 0;
        const std::uint32_t shown = count == 1 ? first->currentCount : done;
        const std::uint32_t whole = count == 1 ? needed : count;
        questTargetCntBar->SetValue(whole == 0 ? 1.0F
                                               : static_cast<float>(shown) / static_cast<float>(whole));
        questTargetCntLabel->SetText(Format("{0}/{1}", shown, whole));
    } else {
        questTargetCntBar->SetValue(0);
        questTargetCntLabel->SetText({});
    }
    // The first target alone decides.
    const bool finished =
        hasTargets && first->questTargetCfg && first->currentCount >= first->questTargetCfg->TargetCount;
    doneButton->SetActive(finished);
    goButton->SetActive(!finished);
    getButton->SetActive(false);
}

void MainQuestInfoWidget::FillRewards(const List<Ref<RewardItem>>& rewards) {
    for (std::size_t i = 0; i < rewardGrid.size(); ++i) {
        RewardGridItem& cell = *rewardGrid[i];
        if (i < rewards.size()) {
            cell.SetVisible(true);
            cell.Refresh(rewards[i], nullptr);
            isRewardCellBlank[i] = false;
        } else if (!isRewardCellBlank[i]) {
            cell.Clear();
            cell.SetVisible(i < kFramedRewardCells);
            isRewardCellBlank[i] = true;
        }
    }
}

// The quest's rune takes the cell after its other rewards.
void MainQuestInfoWidget::ShowRuneReward(const QuestRewardConfig& reward, std::size_t otherRewards) {
    if (otherRewards >= rewardGrid.size() || reward.RuneId == 0) {
        return;
    }
    if (const Ref<MSG::MsgRuneDataInfo> rune = RuneTool::GetMsgRuneDataByRuneId(reward.RuneId)) {
        RewardGridItem& cell = *rewardGrid[otherRewards];
        cell.SetVisible(true);
        cell.Refresh(rune, 1, nullptr);
        isRewardCellBlank[otherRewards] = false;
    }
}

void MainQuestInfoWidget::Clear() {
    questInfo = nullptr;
    shownState.reset();
    followed = false;
    FillRewards({});
}

void MainQuestInfoWidget::OnGo() {
    QuestInfoUI::Instance().SetVisible(false);
    QuestTool::GotoQuestTarget(questInfo);
}

MainQuestInfoUIModule::MainQuestInfoUIModule(Handle<Node> node)
    : IQuestInfoUIModule(std::move(node)),
      questWigetDict(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/QuestWidget"),
                     Grid::Sorting::Alphabetic) {}

void MainQuestInfoUIModule::OnPreOpen() {
    QuestMgr::Instance().OnQuestChangeAction.Add(&lifetime, [this](Ref<QuestInfo>) { Refresh(); });
    Refresh();
    // Band for band, the cells' icons unpack slower than the page's backdrop: asked for after it, they were
    // left to unpack alone once it had come.
    cellPictures.Prepare(*questWigetDict.GetUIGrid()->GetNode());
    following.Stop();
    following = StartTask(FollowView(), &lifetime);
}

void MainQuestInfoUIModule::OnPreClose() {
    QuestMgr::Instance().OnQuestChangeAction.RemoveAll(&lifetime);
    following.Stop();
}

void MainQuestInfoUIModule::PrepareCells() {
    FillCells();
}

void MainQuestInfoUIModule::Refresh() {
    FillCells();
    questWigetDict.ScrollToPos(kListTop, kListTopClip);
}

// A long list's cells beyond the view, each visited at every open with nothing changed, cost its re-open
// more than the cells shown: what a cell shows follows the quests held and the first pet alone.
void MainQuestInfoUIModule::FillCells() {
    const FilledFrom now{QuestMgr::Instance().Changes(), MiscMgr::Instance().GetFirstPetCfgId()};
    const bool reordered = now != filledFrom && FillEachCell();
    filledFrom = now;
    // Each page opens at the top. A cell that the view cannot reach costs every walk over the window while it
    // is on, and a long list holds hundreds; switched off while the page is hidden, it costs nothing.
    const int reach = CellsInReach(questWigetDict.GetScrollView()->HomeRect());
    SwitchCells(IsVisible() ? std::max(reach, cellsOn) : reach, reordered);
}

bool MainQuestInfoUIModule::FillEachCell() {
    List<Ref<QuestInfo>> newQuests;
    int found = 0;
    bool changed = false;
    for (const auto& [id, quest] : QuestMgr::Instance().Quests()) {
        if (!IsListed(*quest)) {
            continue;
        }
        if (const Ref<MainQuestInfoWidget> cell = questWigetDict.GetValue(id)) {
            changed = (cell->IsVisible() ? cell->Refresh(quest) : cell->Follow(quest)) || changed;
            ++found;
        } else {
            newQuests.push_back(quest);
        }
    }
    // The store holds each quest once, so when as many quests found their cells as there are cells, none is
    // stale: most opens find that without a set of the ids.
    if (found != questWigetDict.GetCount()) {
        changed = DeleteStaleCells() || changed;
    }
    for (const Ref<QuestInfo>& quest : newQuests) {
        questWigetDict.Add(quest->questId, MakeRef<MainQuestInfoWidget>())->Refresh(quest);
        changed = true;
    }
    // Sorting the cells again costs more than all the rest; unchanged cells keep their order.
    if (!changed && orderedCells.Count() == questWigetDict.GetCount()) {
        return false;
    }
    questWigetDict.RePositionNow();
    orderedCells = questWigetDict.GetValues();
    std::ranges::sort(orderedCells, std::less{},
                      [](const Ref<MainQuestInfoWidget>& cell) -> const std::string& {
                          return cell->GetSceneNode()->Name();
                      });
    return true;
}

bool MainQuestInfoUIModule::DeleteStaleCells() {
    List<std::uint32_t> ids;
    for (const auto& [id, quest] : QuestMgr::Instance().Quests()) {
        if (IsListed(*quest)) {
            ids.push_back(id);
        }
    }
    return questWigetDict.DeleteNoInList(ids);
}

int MainQuestInfoUIModule::CellsInReach(const Rect& clip) const {
    return std::min(CellsWithinAView(*questWigetDict.GetUIGrid(), clip), orderedCells.Count());
}

void MainQuestInfoUIModule::SwitchCells(int count, bool reordered) {
    const int from = reordered ? 0 : std::min(count, cellsOn);
    const int to =
        reordered ? orderedCells.Count() : std::min(std::max(count, cellsOn), orderedCells.Count());
    for (int place = from; place < to; ++place) {
        MainQuestInfoWidget& cell = *orderedCells[place];
        cell.SetVisible(place < count);
        if (place < count) {
            cell.ShowFollowed();
        }
    }
    if (count != cellsOn) {
        cellsOn = count;
        questWigetDict.RePositionNow();
    }
}

Task MainQuestInfoUIModule::FollowView() {
    while (true) {
        co_await NextFrame();
        const int reach = CellsInReach(questWigetDict.GetScrollView()->GetPanel()->LocalRect());
        if (reach > cellsOn) {
            SwitchCells(reach, false);
        }
    }
}

}  // namespace wm
