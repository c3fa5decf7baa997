/*
 * Runs the expedition's main page from the state that ExpeditionMgr holds: Refresh reads the
 * synced info and redraws the layer marks, difficulty locks, opponent list, reset count and begin
 * button from it. The button handlers check their conditions, show a hint where one fails, and
 * otherwise send a request or open another window; they leave the run's state alone. Replies and
 * syncs come back as ExpeditionMgr events, which either lead to another Refresh or free the begin
 * button. The chosen difficulty is kept here between refreshes, but one named by the synced info
 * overrides it.
 */
#include "pvp/expedition/train_challenge_main_container.h"

#include <algorithm>

#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_ui.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eExpeditionDiffcultyType;

constexpr float kSpringStrength = 8;

// Cuts a time text at its first space, so "2024-05-01 05:00:00" gives "2024-05-01". Without a
// space, find returns npos and the whole text comes back.
std::string DateOf(const std::string& time) {
    return time.substr(0, time.find(' '));
}

}  // namespace

TrainChallengeMainPatternContainer::TrainChallengeMainPatternContainer(
    Handle<Node> node, Action<eExpeditionDiffcultyType> onSelect)
    : UIView(std::move(node)), onSelect(std::move(onSelect)) {
    easyLockSprite = BindNode("EasyLockSprite");
    hardLockSprite = BindNode("HardLockSprite");
    OnClick("EasyButton", [this] { OnButton(easyLockSprite, eEDT_Normal); });
    OnClick("HardButton", [this] { OnButton(hardLockSprite, eEDT_Hell); });
}

// A lock shows while the value is below its button's difficulty: 1 opens the first button and
// leaves the second locked, 2 opens both.
void TrainChallengeMainPatternContainer::SetDifficulty(int difficulty) {
    easyLockSprite->SetActive(difficulty < static_cast<int>(eEDT_Normal));
    hardLockSprite->SetActive(difficulty < static_cast<int>(eEDT_Hell));
}

void TrainChallengeMainPatternContainer::Lock() {
    easyLockSprite->SetActive(true);
    hardLockSprite->SetActive(true);
}

void TrainChallengeMainPatternContainer::OnButton(Handle<Node> lock, eExpeditionDiffcultyType difficulty) {
    // The sprite itself is the lock state, with no flag beside it, so whatever shows or hides the
    // sprite also blocks or allows the choice.
    if (lock->ActiveSelf()) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainPatternContainer_0");
        return;
    }
    onSelect(difficulty);
}

TrainChallengeLevelWidget::TrainChallengeLevelWidget(Handle<Node> node, Handle<Node> snakeSprite)
    : UIView(std::move(node)), snakeSpriteGO(std::move(snakeSprite)) {
    graySprite = BindNode("GraySprite");
    lightSprite = BindNode("LightSprite");
}

// Gray and light are opposites, and the snake piece follows the light one, so a mark shows a
// single state however often this is called.
void TrainChallengeLevelWidget::SetPass(bool pass) {
    graySprite->SetActive(!pass);
    lightSprite->SetActive(pass);
    snakeSpriteGO->SetActive(pass);
}

TrainChallengeMainContainer::TrainChallengeMainContainer(Handle<Node> node) : UIView(std::move(node)) {
    npcGrid = MakeRef<UIGridTemplate<int, TrainChallengeNpcGridItem>>(
        Bind<Grid>("RightContainer/NewScrollView/Grid"), BindNode("RightContainer/NewScrollView/ListWidget"));
    // Node names count layers from 1 and the list counts from 0, so layer 1 sits at index 0.
    // Refresh relies on this order.
    for (std::uint32_t layer = 1; layer <= kLayerCount; ++layer) {
        levelWidgets.push_back(MakeRef<TrainChallengeLevelWidget>(
            BindNode(Format("LeftContainer/FigureContainer/Num{0}", layer)),
            BindNode(Format("LeftContainer/SnakeContainer/SnakeSprite{0}", layer))));
    }
    patternContainer = MakeRef<TrainChallengeMainPatternContainer>(
        BindNode("LeftContainer/PatternContainer"),
        [this](eExpeditionDiffcultyType difficulty) { OnSelectDifficulty(difficulty); });
    dayResetTimesLabel = Bind<Label>("RightContainer/TopContainer/EverydayLabel");
    bgDateLabel = Bind<Label>("LeftContainer/NowBgLabel/Label");
    beginButton = Bind<Button>("LeftContainer/BeginButton");
    beginButtonLabel = Bind<Label>("LeftContainer/BeginButton/NewLabel");
    infoContainer = BindNode("RightContainer/InfoContainer");
    OnClick("LeftContainer/EmbattleButton", [this] { OnEmbattle(); });
    OnClick("RightContainer/TopContainer/ResetButton", [this] { OnReset(); });
    OnClick("RightContainer/TopContainer/ExplainButton",
            [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::Expedition); });
    OnClick("LeftContainer/SweepButton", [this] { OnSweep(); });
    ExpeditionMgr& expedition = ExpeditionMgr::Instance();
    // Added once here and not at each opening, so these handlers also run while the page is
    // hidden; OnInfoChanged checks for that itself.
    expedition.OnExpeditionInfoSync.Add(this, [this](auto) { OnInfoChanged(); });
    expedition.OnExpeditionResetAction.Add(this, [this](auto) { OnInfoChanged(); });
    expedition.OnExpeditionBattleAction.Add(this, [this](auto) { OnBattleReply(); });
    expedition.OnExpeditionContinueBattleAction.Add(this, [this](auto) { OnBattleReply(); });
    // A request lost with the connection must not leave the button dead.
    LoginMgr::Instance().OnDisConnecAction.Add(this, [this] { EnableBegin(); });
}

void TrainChallengeMainContainer::Refresh() {
    infoContainer->SetActive(false);
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    if (!info) {
        RefreshWithoutInfo();
        return;
    }
    // With nothing chosen yet, Normal is the fallback. The run's own difficulty is applied second
    // so that it wins over both the fallback and the player's choice, and RefreshNpcs then lists
    // by the result.
    if (diffcultyType == eEDT_None) {
        diffcultyType = eEDT_Normal;
    }
    if (info->diffculty != 0) {
        diffcultyType = static_cast<eExpeditionDiffcultyType>(info->diffculty);
    }
    const Ref<ExpeditionConfig> period = ExpeditionConfigMgr::Instance().GetConfig(info->timePeriod);
    bgDateLabel->SetText(period ? Format("{0}\u2014{1}", DateOf(period->StartTime), DateOf(period->EndTime))
                                : std::string());
    RefreshNpcs(*info);
    // curLevel is the last layer passed: at 3, marks 1 to 3 are lit and 4 to 15 are gray.
    for (std::uint32_t layer = 1; layer <= kLayerCount; ++layer) {
        levelWidgets[static_cast<int>(layer - 1)]->SetPass(info->curLevel >= layer);
    }
    // The difficulty after the highest one passed is open too: 0 passed gives 1, which opens
    // Normal, and 1 passed gives 2, which opens Hell as well.
    patternContainer->SetDifficulty(static_cast<int>(info->passDiffculty) + 1);
    const std::uint32_t allowed = ConstValueTool::GetUInValue("ExpeditionDayResetTimes");
    // The used count is capped before the unsigned subtraction: with 2 allowed and 3 used, 2 - 2
    // gives 0, where 2 - 3 would wrap to a huge number.
    const std::uint32_t left = allowed - std::min(info->todayResetNumber, allowed);
    dayResetTimesLabel->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeMainContainer_7", left, allowed));
    RefreshBeginButton(*info);
}

// Empties the list and turns the marks gray while there is no synced info. The date, reset count
// and begin button keep what they last showed.
void TrainChallengeMainContainer::RefreshWithoutInfo() {
    releaseNpcs();
    for (const Ref<TrainChallengeLevelWidget>& level : levelWidgets) {
        level->SetPass(false);
    }
    patternContainer->SetDifficulty(static_cast<int>(eEDT_None));
}

// Rebuilds the list from nothing, keyed by config ID. It reads diffcultyType, so Refresh must
// settle that first.
void TrainChallengeMainContainer::RefreshNpcs(const MSG::MsgExpeditionInfoSync& info) {
    releaseNpcs();
    for (const Ref<ExpeditionNpcConfig>& npc :
         ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(info.timePeriod, diffcultyType)) {
        const Ref<TrainChallengeNpcGridItem> cell =
            npcGrid->Add(static_cast<int>(npc->ID), MakeRef<TrainChallengeNpcGridItem>());
        // Where Add gives no cell, that opponent is skipped and the others are still listed.
        if (!cell) {
            continue;
        }
        cell->Refresh(npc);
        // The callback captures npc by value, because the loop's reference is gone by the time the
        // button is tapped.
        cell->SetAwardButtonClickCallback([this, npc] { OnNpcAwardButtonClick(npc); });
    }
    npcGrid->RePositionNow();
    npcGrid->SpringBeginDefault(kSpringStrength);
}

// A nonzero difficulty in the info means a run is under way. Label and action come from the same
// flag, so they agree until the next Refresh; the flag is captured by value because info is a
// reference that the later tap cannot count on.
void TrainChallengeMainContainer::RefreshBeginButton(const MSG::MsgExpeditionInfoSync& info) {
    const bool isRunning = info.diffculty != 0;
    beginButtonLabel->SetText(MsgCfgTool::GetMessage(isRunning ? "TrainChallengeMainContainer_10"
                                                               : "TrainChallengeMainContainer_8"));
    UILogicToolMgr::Instance().SetButtonEvent(beginButton, [this, isRunning] {
        if (isRunning) {
            OnContinue();
        } else {
            OnStart();
        }
    });
}

// Clear has to reach the cells while the grid still lists them, so it runs before RemoveAll. On an
// empty grid both steps do nothing, which lets the page call this before each rebuild, on a battle
// reply and on closing.
void TrainChallengeMainContainer::releaseNpcs() {
    for (const Ref<TrainChallengeNpcGridItem>& cell : npcGrid->GetValues()) {
        cell->Clear();
    }
    npcGrid->RemoveAll();
}

void TrainChallengeMainContainer::OnSelectDifficulty(eExpeditionDiffcultyType difficulty) {
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    if (!info) {
        return;
    }
    // Once a layer has been passed, the difficulty stays fixed until curLevel is 0 again. Before
    // that the choice is taken, though Refresh replaces it if the info already names a difficulty.
    if (info->curLevel != 0) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainContainer_0");
        return;
    }
    diffcultyType = difficulty;
    Refresh();
}

// The line-up tab opens from here only while there is no team at all, neither in the window's
// group 0 nor in the synced pet data. Either one alone is enough for the hint.
void TrainChallengeMainContainer::OnEmbattle() {
    const bool hasTeam = !TrainChallengeUI::Instance().GetPetContainerPosesByPetGroupIndex(0).empty();
    const Ref<MSG::MsgExpeditionPetDataSync>& pets = ExpeditionMgr::Instance().GetExpeditionPetData();
    if (hasTeam || (pets && !pets->petData.empty())) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainContainer_1");
        return;
    }
    TrainChallengeUI::Instance().ShowUI(TrainChallengeUI::kEmbattleTab);
}

void TrainChallengeMainContainer::OnStart() {
    TrainChallengeUI& window = TrainChallengeUI::Instance();
    // Without a picked team there is nothing to send, so the tap leads to the line-up tab and the
    // begin button stays usable.
    if (window.GetPetContainerPosesByPetGroupIndex(0).empty()) {
        window.ShowUI(TrainChallengeUI::kEmbattleTab);
        return;
    }
    const MSG::MsgExpeditionBattleReq request = window.GetBattlePackage();
    TrainChallengeUI::RegisterReturnToMainScene();
    // Keeps a second tap from sending the request again while this one waits. OnBattleReply or a
    // lost connection turns the button back on.
    beginButton->SetInteractable(false);
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_BATTLE_REQ, request);
}

// Two things stop a run from going on: all 15 layers are passed, or no pet has hit points left.
// Both are checked before the button is disabled, since no reply would come to enable it again.
void TrainChallengeMainContainer::OnContinue() {
    if (ExpeditionMgr::Instance().GetPassLevel() == kLayerCount) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainContainer_11");
        return;
    }
    if (!ExpeditionMgr::Instance().HasPetWithHp()) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainContainer_12");
        return;
    }
    TrainChallengeUI::RegisterReturnToMainScene();
    beginButton->SetInteractable(false);
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, MSG::MsgExpeditionContinueBattleReq());
}

void TrainChallengeMainContainer::OnReset() {
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    // The null check comes first because the comparison reads info. Missing info and used-up
    // resets give the same hint.
    if (!info || info->todayResetNumber == ConstValueTool::GetUInValue("ExpeditionDayResetTimes")) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeMainContainer_2");
        return;
    }
    const std::string question = MsgCfgTool::GetMessage("TrainChallengeMainContainer_3");
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, question, question,
        MsgCfgTool::GetMessage("TrainChallengeMainContainer_5"), MsgCfgTool::GetMessage("QNSDKAPIPayMgr_12"),
        [] { NetMgr::Instance().SendMsg(MSG_EXPEDITION_RESET_REQ, MSG::MsgExpeditionResetReq()); }, nullptr);
}

void TrainChallengeMainContainer::OnSweep() {
    const std::uint32_t cost = ConstValueTool::GetUInValue("Expedition_Sweep_CostDiamond");
    const std::uint32_t passLevel = ExpeditionMgr::Instance().GetPassLevel();
    const std::uint32_t deepest = ExpeditionMgr::Instance().GetMaxLayer(diffcultyType);
    const std::uint32_t margin = ConstValueTool::GetUInValue("Expedition_Sweep_MinusMaxLayer");
    // A sweep reaches the deepest layer on record less the margin. This check keeps the unsigned
    // subtraction below from wrapping and leaves a depth of at least 1: with a margin of 3, a
    // record of 3 stops here and the hint names layer 4.
    if (deepest <= margin) {
        HintsUI::Instance().ShowByFormatMsgId("Expedition_Need_PassOverLayer", margin + 1);
        return;
    }
    const std::uint32_t depth = deepest - margin;
    // With a record of 10 and a margin of 3 the depth is 7: a run at layer 7 or beyond has nothing
    // to sweep, while one at layer 4 gets the question.
    if (passLevel >= depth) {
        HintsUI::Instance().ShowByFormatMsgId("Expedition_Sweep_MaxLayer", depth, passLevel);
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("Expedition_Sweep_Confirm", cost, depth),
        [this, cost] { Sweep(cost); });
}

// The balance is checked after the confirmation, so diamonds spent while the box was open count.
// The cost is the one the box showed; the request carries just the difficulty.
void TrainChallengeMainContainer::Sweep(std::uint32_t cost) {
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
        return;
    }
    MSG::MsgExpeditionSweepReq request;
    request.diffculty = static_cast<std::uint32_t>(diffcultyType);
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_SWEEP_REQ, request);
}

std::string TrainChallengeMainContainer::diffcultyToString(eExpeditionDiffcultyType difficulty) {
    switch (difficulty) {
        case eEDT_Normal:
            return MsgCfgTool::GetMessage("TrainChallengeMainContainer_14");
        case eEDT_Hell:
            return MsgCfgTool::GetMessage("Diffculty3");
        case eEDT_SuperHell:
            return MsgCfgTool::GetMessage("TrainChallengeMainContainer_16");
        default:
            return {};
    }
}

// Serves the replies to both starting and continuing. It does not look at the reply's content, so
// the button is freed and the list emptied whatever the answer was.
void TrainChallengeMainContainer::OnBattleReply() {
    EnableBegin();
    releaseNpcs();
}

void TrainChallengeMainContainer::OnInfoChanged() {
    // A hidden page skips the redraw, so whoever shows it again has to call Refresh to bring it up
    // to date.
    if (parentGO->ActiveInHierarchy()) {
        Refresh();
    }
}

void TrainChallengeMainContainer::EnableBegin() {
    beginButton->SetInteractable(true);
}

}  // namespace wm
