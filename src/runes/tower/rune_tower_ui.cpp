/*
 * Drives the rune tower window, with a tab for each tower and a grid of the chosen tower's layers.
 * ShowUI and tab clicks meet in onTabClicked, which marks a tab and then either replays a recent
 * reply or asks the server. The answer comes back through RuneTowerMgr's event to
 * onTowerInfoResAction, which fills the grid. The tabs' check marks are themselves the record of
 * which tower is chosen. Each cell compares its layer with the highest one passed, and an open
 * cell leads on to RuneTowerFightUI.
 */
#include "runes/tower/rune_tower_ui.h"

#include "config/common_rule_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/world/rune_tower.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "runes/tower/fight/rune_tower_fight_ui.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_tool.h"
#include "runes/tower/rune_tower_mgr.h"
#include "runes/tower/rune_tower_rwd_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kTowerCount = 6;
constexpr std::uint32_t kFirstTower = 1;
// How long after a request the stored reply is used instead of asking again, in the unit of
// Time::Now.
constexpr double kRequestPause = 10;
// Added to the layer to name its cell: layer 2 becomes 10002 and layer 10 becomes 10010, so the
// names keep layer order even when compared as text.
constexpr std::uint32_t kLayerNameBase = 10000;
constexpr std::uint32_t kLastLayerWithLine = 14;
constexpr int kShownAttributes = 3;

// The highest layer that may be entered: with layer 7 passed this is 8.
std::uint32_t NextLayer(std::uint32_t towerType) {
    return RuneTowerMgr::Instance().GetTowerTypeMaxLayer(towerType) + 1;
}

void ShowLockedBox(std::string text) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, std::move(text));
}

}  // namespace

WM_WINDOW(RuneTowerUI);

RuneTowerTabWidget::RuneTowerTabWidget(Handle<Node> node, std::uint32_t type, Action<std::uint32_t> onTab)
    : UIView(std::move(node)), tabType(type), onTabAction(std::move(onTab)) {
    checkSprite = BindNode("CheckSprite");
    mainBgSprite = BindNode("MainBgSprite");
    lockWidget = BindNode("LockContainer");
    // The base's OnClick is named in full because this class's own OnClick() hides it.
    UIView::OnClick({}, [this] { OnClick(); });
}

// The rule is keyed by the rune type of the tower's first row, not by the tower type. A tower
// without layers, or whose rune type has no rule, gives null, and then the tab stays shut.
Ref<RuneTowerOpenConfig> RuneTowerTabWidget::OpenRule() const {
    const List<Ref<RuneTowerConfig>> layers = RuneTowerConfigTool::GetRuneTowerCfg(tabType);
    if (layers.empty()) {
        return nullptr;
    }
    return RuneTowerOpenConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(layers.front()->RuneType));
}

bool RuneTowerTabWidget::IsOpen() const {
    const Ref<RuneTowerOpenConfig> rule = OpenRule();
    if (!rule) {
        return false;
    }
    // Tested before the kind of limit, so a rule without a value opens the tower whatever its
    // kind. Only a missing rule shuts it without a condition.
    if (rule->Param1 < 1) {
        return true;
    }
    switch (rule->OpenLimit) {
        case RuneTowerOpenConfig::kAfterMainQuest:
            return QuestMgr::Instance().IsMainQuestFinished(static_cast<std::uint32_t>(rule->Param1));
        case RuneTowerOpenConfig::kAtLevel:
            // The level itself is enough: with Param1 at 20, level 19 is locked and level 20 is
            // open.
            return PlayerMgr::Instance().GetLevel() >= rule->Param1;
        default:
            return true;
    }
}

void RuneTowerTabWidget::SetSelect(bool selected) {
    checkSprite->SetActive(selected);
}

bool RuneTowerTabWidget::IsSelect() const {
    return checkSprite->ActiveSelf();
}

void RuneTowerTabWidget::RefreshLock() {
    lockWidget->SetActive(!IsOpen());
}

void RuneTowerTabWidget::OnClick() {
    const Ref<RuneTowerOpenConfig> rule = OpenRule();
    if (!rule) {
        return;
    }
    if (!IsOpen() && rule->OpenLimit == RuneTowerOpenConfig::kAfterMainQuest) {
        if (const Ref<QuestConfig> quest =
                QuestConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(rule->Param1))) {
            ShowLockedBox(MsgCfgTool::GetMsgCfgFormat("EvolveTrailUI_Unlock_FinishQuest", quest->Title));
        }
        // Returns even when the quest has no row and no box was shown. Going on would reach the
        // level message below and present the quest's id as a level.
        return;
    }
    // Only the level rule can get here: the quest rule has returned above, and IsOpen treats any
    // other kind as open.
    if (!IsOpen()) {
        return ShowLockedBox(MsgCfgTool::GetMsgCfgFormat("EvolveTrailUI_Unlock_PlayerLv", rule->Param1));
    }
    onTabAction(tabType);
}

RuneTowerLayerGridLeftWidget::RuneTowerLayerGridLeftWidget(Handle<Node> node) : UIView(std::move(node)) {
    layerNumberLabel = Bind<Label>("LayerNumberLabel");
    passedSprite = BindNode("PassSprite");
    powerfulEnemySprite = BindNode("PowerfulEnemySprite");
    lineSprite = BindNode("LineSprite");
}

void RuneTowerLayerGridLeftWidget::Refresh(std::uint32_t layer, std::uint32_t maxLayer) {
    // The powerful-enemy mark is never shown.
    passedSprite->SetActive(layer <= maxLayer);
    powerfulEnemySprite->SetActive(false);
    lineSprite->SetActive(layer <= kLastLayerWithLine);
    layerNumberLabel->SetText(Format("{0}", layer));
}

void RuneTowerLayerGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    leftWidget = MakeRef<RuneTowerLayerGridLeftWidget>(BindNode("LeftContainer"));
    rightTopWidget = BindNode("RightContainer/TopContainer");
    numberNpcLabel = Bind<Label>("RightContainer/TopContainer/NumberLabel");
    itemUpOddsSprite = BindNode("RightContainer/TopContainer/ItemUpOddsSprite");
    runeUpOddsSprite = BindNode("RightContainer/TopContainer/RuneUpOddsSprite");
    rightDownWidget = BindNode("RightContainer/DownContainer");
    for (int number = 1; number <= kShownAttributes; ++number) {
        const std::string icon =
            Format("RightContainer/DownContainer/RecommendAttrContainer/AttrSprite{0}", number);
        petAttrList.push_back(Bind<Sprite>(icon));
        // The label is a child of its icon, so ClearCell and ShowOpenLayer switch only the icon's
        // node.
        petAttrDescList.push_back(Bind<Label>(icon + "/AttrLabel"));
    }
    fightPowerLabel = Bind<Label>("RightContainer/DownContainer/RecommendFpContainer/FightPowerLabel");
    playerLvLimitLabel =
        Bind<Label>("RightContainer/DownContainer/PlayerLvLimitContainer/PlayerLvLimitLabel");
    rightLockWidget = BindNode("RightContainer/LockContainer");
    expLabel = BindNode("RightContainer/ExpLabel");
    enterButton = UIView::OnClick("RightContainer/EnterButton", [this] { OnEnter(); })->GetNode();
    lvLimitButton = BindNode("RightContainer/LvLimitButton");
}

// Brings the cell back to a blank state that Refresh builds on: later steps only switch parts on,
// so whatever they skip stays hidden. Dropping the two references also makes OnEnter do nothing
// until a layer is set.
void RuneTowerLayerGridItem::ClearCell() {
    for (const Handle<Node>& part : {itemUpOddsSprite, runeUpOddsSprite, rightTopWidget, rightDownWidget,
                                     rightLockWidget, expLabel, enterButton, lvLimitButton}) {
        part->SetActive(false);
    }
    for (const Handle<Sprite>& icon : petAttrList) {
        icon->GetNode()->SetActive(false);
    }
    runeTowerCfg = nullptr;
    msgTowerLayerInfo = nullptr;
}

void RuneTowerLayerGridItem::Refresh(const Ref<MSG::MsgRuneTowerLayerInfo>& layer) {
    ClearCell();
    const Ref<RuneTowerConfig> row = RuneTowerConfigMgr::Instance().GetConfig(layer->towerId);
    if (!row) {
        return;
    }
    leftWidget->Refresh(row->Layer, RuneTowerMgr::Instance().GetTowerTypeMaxLayer(row->Type));
    runeTowerCfg = row;
    // With layer 7 passed, layer 8 opens and layer 9 shows the lock. Only an open layer stores
    // msgTowerLayerInfo, so a locked cell has nothing to enter with.
    if (row->Layer > NextLayer(row->Type)) {
        rightLockWidget->SetActive(true);
    } else {
        msgTowerLayerInfo = layer;
        ShowOpenLayer(*row);
    }
    SetName(Format("{0}", row->Layer + kLayerNameBase));
}

void RuneTowerLayerGridItem::ShowOpenLayer(const RuneTowerConfig& row) {
    rightTopWidget->SetActive(true);
    rightDownWidget->SetActive(true);
    // Either kind of raised odds switches to the alternative keepers. The same list then gives
    // both the number shown and the recommended power, so the two agree.
    const bool isAlternative = msgTowerLayerInfo->isItemUpOdds || msgTowerLayerInfo->isRuneUpOdds;
    const List<Ref<RuneTowerNpcConfig>> keepers =
        RuneTowerConfigTool::GetRuneTowerNpcCfg(row.Type, row.Layer, isAlternative);
    numberNpcLabel->SetText(MsgCfgTool::GetMsgCfgFormat("RuneTowerUI_NpcNumber", keepers.Count()));
    // When both odds are raised, only the rune mark is shown.
    itemUpOddsSprite->SetActive(msgTowerLayerInfo->isItemUpOdds && !msgTowerLayerInfo->isRuneUpOdds);
    runeUpOddsSprite->SetActive(msgTowerLayerInfo->isRuneUpOdds);
    // Ends at the shorter of the icons and the row's attributes: a row with two attributes leaves
    // the third icon hidden, and a fourth attribute is not shown.
    for (int place = 0; place < petAttrList.Count() && row.RecomAttribute.HasIndex(place); ++place) {
        PetTool::SetAttrSprite(petAttrList[place], static_cast<int>(row.RecomAttribute[place]));
        petAttrDescList[place]->SetText(MsgCfgTool::GetAttributeTypeName(row.RecomAttribute[place]));
        petAttrList[place]->GetNode()->SetActive(true);
    }
    enterButton->SetActive(true);
    // A table value of 5000 is shown as it is, while 0 or a negative one gives way to the figure
    // computed from the keepers. Testing the signed value first keeps a negative one from being
    // cast to a huge number.
    const std::uint32_t power = row.RecomCombatPower >= 1
                                    ? static_cast<std::uint32_t>(row.RecomCombatPower)
                                    : RuneTowerFightTool::GetRecommendFightPower(keepers);
    fightPowerLabel->SetText(Format("{0}", power));
}

void RuneTowerLayerGridItem::OnEnter() {
    // The layer is compared again on the click because the highest layer passed is read live and
    // may differ from when the cell was drawn.
    if (runeTowerCfg && msgTowerLayerInfo && runeTowerCfg->Layer <= NextLayer(runeTowerCfg->Type)) {
        RuneTowerFightUI::Instance().Show(msgTowerLayerInfo);
    }
}

void RuneTowerUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    // Tabs are added in type order from 1, so the front of the list is kFirstTower; the fallback
    // in onTabClicked relies on that.
    for (std::uint32_t type = 1; type <= kTowerCount; ++type) {
        tabWidgetList.push_back(
            MakeRef<RuneTowerTabWidget>(BindNode(Format("TabContainer/TabScrollView/Grid/Tower{0}", type)),
                                        type, Action<std::uint32_t>{this, &RuneTowerUI::onTabClicked}));
    }
    layerGrid = MakeRef<UIGridTemplate<std::uint32_t, RuneTowerLayerGridItem>>(
        Bind<Grid>("TowerContainer/LayerScrollView/Grid"),
        BindNode("TowerContainer/LayerScrollView/LayerWidget"));
    titleLabel = Bind<Label>("TowerContainer/TopContainer/TitleLabel");
    OnClick("TowerContainer/TopContainer/TipButton",
            [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::RuneTower); });
    OnClick("TowerContainer/TopContainer/RwdInfoContainer/RwdButton", [this] {
        // The button follows the last reply drawn in the grid, so it does nothing before the first
        // one.
        if (msgTowerInfoRes) {
            RuneTowerRwdUI::Instance().ShowUI(msgTowerInfoRes->towerType);
        }
    });
}

void RuneTowerUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // The window does not listen for level or quest changes while closed, so the locks are worked
    // out afresh on opening.
    refreshTab();
    // These three subscriptions are matched by the removals in OnPreClose; a new one added here
    // needs its own removal there, or the closed window would go on reacting.
    RuneTowerMgr::Instance().OnTowerInfoResAction.Add(this, &RuneTowerUI::onTowerInfoResAction);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &RuneTowerUI::refreshTab);
    QuestMgr::Instance().OnQuestFinishedAction.Add(this, &RuneTowerUI::OnQuestFinishedAction);
    // GetTabType runs when the callback is called, not when it is pushed, so the window comes back
    // on the tab that is checked at that time.
    UIContextMgr::Instance().Push(this, [this] { ShowUI(GetTabType()); });
}

void RuneTowerUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void RuneTowerUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    RuneTowerMgr::Instance().OnTowerInfoResAction.RemoveAll(this);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
    QuestMgr::Instance().OnQuestFinishedAction.RemoveAll(this);
}

// The type need not belong to an open tower, or to any tower: onTabClicked settles which tab is
// really chosen.
void RuneTowerUI::ShowUI(std::uint32_t tabType) {
    if (!CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    onTabClicked(tabType);
}

// Reads the choice back from the check marks; when none is set, as before the first ShowUI, the
// first tower counts as chosen.
std::uint32_t RuneTowerUI::GetTabType() const {
    for (const Ref<RuneTowerTabWidget>& tab : tabWidgetList) {
        if (tab->IsSelect()) {
            return tab->GetTabType();
        }
    }
    return kFirstTower;
}

void RuneTowerUI::onTabClicked(std::uint32_t tabType) {
    bool isSelected = false;
    for (const Ref<RuneTowerTabWidget>& tab : tabWidgetList) {
        // Openness is tested here as well as in the tab's own click, because ShowUI comes in
        // without passing through that click.
        const bool isChosen = tab->GetTabType() == tabType && tab->IsOpen();
        tab->SetSelect(isChosen);
        isSelected = isSelected || isChosen;
    }
    // A locked or unknown tower falls back to the first, locked or not.
    if (!isSelected) {
        tabWidgetList.front()->SetSelect(true);
        // The type must change along with the mark, since the request has to name the checked
        // tower: onTowerInfoResAction ignores a reply for any other.
        tabType = kFirstTower;
    }
    const double* sentAt = towerTypeSendMsgTimeDict.Find(tabType);
    // A request sent at 100 is not repeated at 110, but is at 111. The time counts from sending
    // rather than from the answer, so there may be no reply to replay yet; onTowerInfoResAction
    // returns at once on null.
    if (sentAt && Time::Now() - *sentAt <= kRequestPause) {
        return onTowerInfoResAction(towerInfoDict.Get(tabType));
    }
    MSG::MsgRuneTowerTowerInfoReq request;
    request.towerType = tabType;
    NetMgr::Instance().SendMsg(MSG_RUNETOWER_TOWER_INFO_REQ, request);
    towerTypeSendMsgTimeDict.Set(tabType, Time::Now());
}

void RuneTowerUI::onTowerInfoResAction(Ref<MSG::MsgRuneTowerTowerInfoRes> reply) {
    // An answer can arrive after the player has moved on: if tower 2 is asked for and tower 3 is
    // then clicked, the reply for 2 must not fill the grid under tab 3.
    if (!reply || reply->towerType != GetTabType()) {
        return;
    }
    layerGrid->RemoveAll();
    titleLabel->SetText(MsgCfgTool::GetMsgByMsgId(Format("RuneTower_Name{0}", reply->towerType)));
    for (const Ref<MSG::MsgRuneTowerLayerInfo>& layer : reply->towerLayerInfo) {
        const Ref<RuneTowerConfig> row = RuneTowerConfigMgr::Instance().GetConfig(layer->towerId);
        if (!row) {
            return;
        }
        layerGrid->GetOrAdd(row->ID)->Refresh(layer);
    }
    // Cells are laid out once, after the whole list has been added, rather than for each layer.
    layerGrid->RePositionNow();
    // Kept by tower for the replay in onTabClicked, while msgTowerInfoRes remembers the one on
    // display for the reward button.
    towerInfoDict.Set(reply->towerType, reply);
    msgTowerInfoRes = reply;
}

// Updates only the lock signs; the chosen tab and the grid stay as they are.
void RuneTowerUI::refreshTab() {
    for (const Ref<RuneTowerTabWidget>& tab : tabWidgetList) {
        tab->RefreshLock();
    }
}

// Exists to match the event's signature: it takes the quest, which the refresh does not need
// because each tab checks its own rule.
void RuneTowerUI::OnQuestFinishedAction(Ref<QuestInfo>) {
    refreshTab();
}

}  // namespace wm
