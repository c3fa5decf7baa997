/*
 * Shows the main quest as one HUD entry that the player can fold away. Init ties the panel to
 * three QuestMgr actions, and each of them ends in LoadQuest, which fetches the main quest again
 * instead of using what the action passed. LoadQuest hides the container when there is no main
 * quest and otherwise has the entry refill its labels. The actions may fire before OnInitUICtrl
 * has bound the controls, so the loading methods return early until then, and OnPreOpen loads once
 * more. A separate listing, loadQuestHistory, fills the same kind of entry for each quest that has
 * its config row.
 */
#include "quests/windows/quest_ui.h"

#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk_entries/quest_delivery_tools.h"
#include "quests/talk_entries/quest_tool.h"

namespace wm {

WM_WINDOW(QuestUI);

namespace {

using enum eQuestTargetType;

constexpr Color kBranchColor = Color::FromBytes(1, 202, 166);
constexpr Color kMainLineColor = Color::FromBytes(252, 239, 47);
constexpr float kNumberGap = 10;
constexpr Vec3 kHistoryTop{137, 175, 0};
constexpr float kHistorySpringStrength = 50;
// More than this many entries, and the listing's entries count as draggable.
constexpr std::size_t kHistoryFitsEntries = 3;

struct TargetTally {
    std::uint32_t count = 0;
    std::uint32_t done = 0;
};

// Empty slots count neither as targets nor as done: one completed target, one open target and one
// empty slot give count 2, done 1.
TargetTally Tally(const QuestInfo& quest) {
    TargetTally tally;
    for (const Ref<QuestTargetInfo>& slot : quest.targetInfo) {
        if (slot) {
            ++tally.count;
            tally.done += slot->isCompleted ? 1 : 0;
        }
    }
    return tally;
}

/// What the player holds towards a delivery; empty for a target that is no delivery.
std::optional<std::uint32_t> HeldForDelivery(const QuestInfo& quest, const QuestTargetConfig& row) {
    const eQuestTargetType type = row.TargetType;
    if (QuestPetTool::IsGiveNpcPetQuestTargetType(type)) {
        return QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(quest);
    }
    if (QuestRuneTool::IsGiveNpcRuneQuestTargetType(type)) {
        // Target 0 is dereferenced unchecked, so this needs a quest that has its first target;
        // CountText runs only for such quests.
        return QuestRuneTool::GetRuneNumber(quest.GetTargetInfo(0)->questTargetCfg);
    }
    if (QuestEggTool::IsGiveNpcEggQuestTargetType(type)) {
        return QuestEggTool::GetFinshGiveNpcEggCatchQuestCnt(quest);
    }
    if (type == eQTT_GiveNpcItem) {
        return ItemMgr::Instance().GetItemNumber(row.Param2);
    }
    // Empty differs from 0 here: a delivery of which the player holds nothing still shows "(0)",
    // while other targets show no held number.
    return std::nullopt;
}

}  // namespace

void QuestUIItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    questTypeLabel = Bind<Label>("QuestTypeLabel");
    titleLabel = Bind<Label>("TitleLabel");
    questLabel = Bind<Label>("QuestLabel");
    numberLabel = Bind<Label>("QuestLabel/NumberLabel");
    lockObject = BindNode("LockObject");
    OnClick("", [this] { OnClickEntry(); });
}

void QuestUIItem::Clear() {
    questTypeLabel->SetText({});
    titleLabel->SetText({});
    questLabel->SetText({});
    numberLabel->SetText({});
}

void QuestUIItem::Refresh(const Ref<QuestInfo>& quest, bool /*isDrag*/) {
    questInfo = quest;
    lockObject->SetActive(quest->questStatus == eQuestStatus::eQS_Unavailable);
    ShowKind();
    const Ref<QuestConfig>& row = quest->questCfg;
    // A quest counts as accepted once it has a first target. Before that the entry shows the text
    // for an available quest and no count.
    const bool accepted = quest->GetTargetInfo(0) != nullptr;
    questLabel->SetText(accepted ? row->Content : row->AvailableContent);
    numberLabel->SetText(accepted ? CountText() : std::string());
    // Placed only after questLabel has its new text, because the offset is the printed width plus
    // the gap: a text 120 wide puts the number at x = 130.
    numberLabel->GetNode()->SetLocalPosition({questLabel->PrintedSize().x + kNumberGap, 0, 0});
}

void QuestUIItem::ShowKind() {
    const Ref<QuestConfig>& row = questInfo->questCfg;
    const auto type = static_cast<std::uint32_t>(row->QuestType);
    const std::string kind = MsgCfgTool::GetMessage(Format("QuestType{0}", type));
    questTypeLabel->SetText(Format("【{0}】", kind));
    titleLabel->SetText(row->Title);
    if (row->QuestType == eQuestType::eQT_Branch) {
        questTypeLabel->SetColor(kBranchColor);
        titleLabel->SetColor(kBranchColor);
    } else if (row->QuestType == eQuestType::eQT_MainLine) {
        questTypeLabel->SetColor(kMainLineColor);
        titleLabel->SetColor(kMainLineColor);
    }
}

std::string QuestUIItem::CountText() const {
    const Ref<QuestTargetInfo> first = questInfo->GetTargetInfo(0);
    const TargetTally tally = Tally(*questInfo);
    const std::uint32_t needed = first->questTargetCfg ? first->questTargetCfg->TargetCount : 0;
    // A single target shows its own progress, so 3 of 5 gives "(3/5)". Several targets show how
    // many are completed, so one of three gives "(1/3)", whatever the progress within each.
    std::string text = tally.count == 1 ? Format("({0}/{1})", first->currentCount, needed)
                                        : Format("({0}/{1})", tally.done, tally.count);
    if (first->questTargetCfg) {
        // The held amount is appended for the first target only: "(3/5)" with 2 held becomes
        // "(3/5)(2)".
        if (const auto held = HeldForDelivery(*questInfo, *first->questTargetCfg)) {
            text = Format("{0}({1})", text, *held);
        }
    }
    return text;
}

void QuestUIItem::OnClickEntry() {
    // An entry has no quest until its first Refresh, and a locked one must not lead anywhere; both
    // ignore the click.
    if (questInfo && questInfo->questStatus != eQuestStatus::eQS_Unavailable) {
        QuestTool::GotoQuestTarget(questInfo);
    }
}

void QuestUI::Init() {
    BaseUI::Init();
    QuestMgr& quests = QuestMgr::Instance();
    // Registered under this as the owner, which is the key Release uses to remove all three.
    // Without that, QuestMgr would go on calling a released panel.
    quests.OnQuestSynchronizationDoneAction.Add(this, &QuestUI::LoadQuest);
    quests.OnQuestChangeAction.Add(this, &QuestUI::OnQuestChange);
    quests.OnNpcBindQustAction.Add(this, [this](std::uint32_t) { LoadQuest(); });
}

void QuestUI::Release() {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestSynchronizationDoneAction.RemoveAll(this);
    quests.OnQuestChangeAction.RemoveAll(this);
    quests.OnNpcBindQustAction.RemoveAll(this);
    BaseUI::Release();
}

void QuestUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    questItemDict = MakeRef<UITableTemplate<std::uint32_t, QuestUIItem>>(
        Bind<Table>("Container/Container/Scroll View/Table"),
        BindNode("Container/Container/Scroll View/QuestWidget"));
    isExpand = LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, true);
    containerGO = BindNode("Container");
    questUIItem = MakeRef<QuestUIItem>();
    questUIItem->Init(BindNode("Container/QuestWidget"));
    // ShowButton lies outside QuestWidget, so it stays reachable while the entry is folded;
    // HideButton lies inside and goes away with it.
    OnClick("Container/ShowButton", [this] { SetExpand(true); });
    OnClick("Container/QuestWidget/HideButton", [this] { SetExpand(false); });
    // Applies the saved choice directly, since SetExpand would write it back to the save.
    questUIItem->SetVisible(isExpand);
}

void QuestUI::SetExpand(bool expand) {
    isExpand = expand;
    questUIItem->SetVisible(expand);
    LocalSave::SetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, expand);
}

void QuestUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    LoadQuest();
}

void QuestUI::OnQuestChange(Ref<QuestInfo>) {
    LoadQuest();
}

void QuestUI::LoadQuest() {
    if (!containerGO) {
        return;
    }
    const Ref<QuestInfo> main = QuestMgr::Instance().GetMainQuestInfo();
    // Hides the whole container, its ShowButton included, without touching the saved fold choice.
    containerGO->SetActive(main != nullptr);
    if (main) {
        questUIItem->Refresh(main);
    }
}

void QuestUI::loadQuestHistory() {
    if (!questItemDict) {
        return;
    }
    const List<Ref<QuestInfo>> quests = QuestMgr::Instance().GetAllQuestInfo();
    List<std::uint32_t> ids;
    for (const Ref<QuestInfo>& quest : quests) {
        ids.push_back(quest->questId);
    }
    // Entries of quests no longer held go first; GetOrAdd below then reuses the remaining ones by
    // quest id and creates just the new ones.
    questItemDict->DeleteNoInList(ids);
    for (const Ref<QuestInfo>& quest : quests) {
        // A quest known only from an NPC's sync may lack its row, which the entry reads.
        if (quest->questCfg) {
            questItemDict->GetOrAdd(quest->questId)->Refresh(quest, quests.size() > kHistoryFitsEntries);
        }
    }
    // The layout must follow the additions and removals, so that the spring starts from the final
    // arrangement.
    questItemDict->RePositionNow();
    questItemDict->SpringBegin(kHistoryTop, kHistorySpringStrength);
}

}  // namespace wm
