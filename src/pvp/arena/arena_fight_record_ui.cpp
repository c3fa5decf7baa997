/*
 * Shows the arena's fight reports as rows in a grid and turns two error codes of a revenge reply
 * into hints. The reports belong to ArenaMgr; the window subscribes to it on opening, draws what
 * is already there, and draws again whenever the manager announces a change. Each row names its
 * node after the report's time, and those names, not the list's order, are meant to decide the
 * row's place.
 */
#include "pvp/arena/arena_fight_record_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/widgets/ui_tab_container.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::int64_t kNewestName = 99999999999;
constexpr float kSpringStrength = 50;
constexpr int kTabs = 2;
constexpr std::uint32_t kRevengeGone = 1;
constexpr std::uint32_t kRevengeNoInvite = 2;

}  // namespace

WM_WINDOW(ArenaFightRecordUI);

std::string ArenaFightRecordWidget::RowName(std::uint32_t timeStamp) {
    // The subtraction needs 64 bits. Any 32-bit time leaves an 11-digit result, so names sort the
    // same as text and as numbers: 1700000000 gives 98299999999, and the later 1700000001 gives
    // 98299999998, which comes first.
    return std::to_string(kNewestName - static_cast<std::int64_t>(timeStamp));
}

void ArenaFightRecordWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    playerHeadSprite = Bind<Sprite>("LeftPlayerHeadWidget/HeadBgSprite/HeadSprite");
    playerLvLabel = Bind<Label>("LeftPlayerHeadWidget/LvTitleLabel/LvLabel");
    playerNameLabel = Bind<Label>("LeftPlayerHeadWidget/NameLabel");
    headSprite = Bind<Sprite>("RightPlayerHeadWidget/HeadBgSprite/HeadSprite");
    lvLabel = Bind<Label>("RightPlayerHeadWidget/LvTitleLabel/LvLabel");
    nameLabel = Bind<Label>("RightPlayerHeadWidget/NameLabel");
    winSprite = BindNode("WinOrLoseWidget/WinSprite");
    loseSprite = BindNode("WinOrLoseWidget/LoseSprite");
}

void ArenaFightRecordWidget::Refresh(const Ref<MSG::MsgArenaReportInfo>& report) {
    reportInfo = report;
    // An empty report is remembered, but the row keeps the look and name it had.
    if (!report) {
        return;
    }
    winSprite->SetActive(false);
    loseSprite->SetActive(false);
    const PlayerMgr& player = PlayerMgr::Instance();
    CommonUITool::SetPlayerHeadSprite(playerHeadSprite, player.GetHeadImage());
    playerLvLabel->SetText(std::to_string(player.GetLevel()));
    playerNameLabel->SetText(player.GetRoleName());
    CommonUITool::SetPlayerHeadSprite(headSprite, report->otherPlayerHeadImage);
    lvLabel->SetText(std::to_string(report->otherPlayerLv));
    nameLabel->SetText(report->otherPlayerName);
    // Any winner other than the player counts as a loss.
    const bool won = report->winUserId == player.GetDBID();
    winSprite->SetActive(won);
    loseSprite->SetActive(!won);
    SetName(RowName(report->timeStamp));
}

void ArenaFightRecordUI::OnInitUICtrl() {
    // Both tabs show the one list of reports.
    tabContainer = MakeRef<UITabContainer>(BindNode("TabContainer"), [](int) {}, kTabs, "Tabs");
    defendRecordGrid = MakeRef<UIGridTemplate<std::uint64_t, ArenaFightRecordWidget>>(
        Bind<Grid>("DefendRecordScrollView/Grid"), BindNode("DefendRecordScrollView/RecordWidget"));
    defendNoRecordWidget = BindNode("NoDefendRecordWidget");
    // The window fills only the defend list, so the attack list's view is hidden.
    BindNode("DefendRecordScrollView")->SetActive(true);
    BindNode("AttackRecordScrollView")->SetActive(false);
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void ArenaFightRecordUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ArenaMgr& arena = ArenaMgr::Instance();
    // Added at each opening, so OnPreClose has to remove both handlers; otherwise the manager
    // would go on calling into a closed window.
    arena.OnArenaDefeatedInfoAction.Add(this, &ArenaFightRecordUI::Draw);
    arena.OnArenaFightDefeatedResAction.Add(this, &ArenaFightRecordUI::OnFightDefeatedRes);
    Draw();
}

void ArenaFightRecordUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ArenaMgr& arena = ArenaMgr::Instance();
    arena.OnArenaDefeatedInfoAction.RemoveAll(this);
    arena.OnArenaFightDefeatedResAction.RemoveAll(this);
}

void ArenaFightRecordUI::Draw() {
    const List<Ref<MSG::MsgArenaReportInfo>>& reports = ArenaMgr::Instance().GetArenaReportInfoList();
    // Without this, rows would be left over when the new list is shorter than the one before.
    defendRecordGrid->RemoveAll();
    defendNoRecordWidget->SetActive(reports.empty());
    for (int index = 0; index < reports.Count(); ++index) {
        // The key is the position in the list, so two reports with the same time still get a row
        // each.
        defendRecordGrid->GetOrAdd(static_cast<std::uint64_t>(index))->Refresh(reports[index]);
    }
    defendRecordGrid->SpringBeginDefault(kSpringStrength);
    // Comes after the loop because Refresh sets the names that the rows are sorted by.
    defendRecordGrid->RePositionNow();
}

void ArenaFightRecordUI::OnFightDefeatedRes(Ref<MSG::MsgArenaFightDeafeatedRes> reply) {
    // Any other code, 0 included, shows nothing here.
    if (reply->errorCode == kRevengeGone) {
        HintsUI::Instance().ShowByMsgId("ArenaUI_RecordModule_Error1");
    } else if (reply->errorCode == kRevengeNoInvite) {
        HintsUI::Instance().ShowByMsgId("ArenaUI_RecordModule_Error2");
    }
}

}  // namespace wm
