/*
 * Fills three arena windows: the pet attributes allowed on each weekday, the list of grades, and
 * the weekly reward of each grade row. The two grade windows walk the same config table and pass
 * only row ids to their grid widgets, which look the row up again and name their node for sorting.
 * A weekly row spreads its rewards over a fixed set of cells, each showing either an ordinary
 * reward or a rune gift bag. Controls are bound once when a window or widget is set up, while
 * contents are set at each opening.
 */
#include "pvp/arena/arena_info_windows.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_cells.h"
#include "pets/widgets/pet_attr_widget.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_grade_config.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

using enum eRewardItemType;

constexpr float kSpringStrength = 50;
constexpr Vec3 kAttrPanelPosition(170.4F, 1.1F, 0);
constexpr float kWeeklyBadgeScale = 0.85F;
// Keeps names equally long, so that text order follows number order: 2 and 10 become 10002 and
// 10010, whereas "10" alone would sort before "2". This holds for numbers up to 89999.
constexpr std::uint32_t kRowNameOffset = 10000;

const OrderedMap<std::uint32_t, Ref<ArenaGradeConfig>>& GradeRows() {
    return ArenaGradeConfigMgr::Instance().config;
}

}  // namespace

WM_WINDOW(ArenaRuleInfoUI);
WM_WINDOW(ArenaGradeInfoUI);
WM_WINDOW(ArenaWeeklyRewardUI);

void ArenaRuleInfoUI::OnInitUICtrl() {
    for (int day = 0; day < kWeekDays; ++day) {
        const std::string path =
            Format("DetailContainer/ScrollView/Table/001/prohibitAttrWidget{0}/PetAttrGrid", day);
        // Added in weekday order from 0, since OnPreOpen uses the day as the index.
        petAttrGridList.push_back(MakeRef<PetAttrGridContainer>(BindNode(path)));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void ArenaRuleInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    for (int day = 0; day < kWeekDays; ++day) {
        petAttrGridList[day]->Refresh(ArenaMgr::Instance().GetAllowPetAttrListWeekDay(day),
                                      kAttrPanelPosition, Vec2(0, 0));
    }
}

void ArenaGradeInfoGridWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    mainSprite = Bind<Sprite>("GradeSprite");
    descLabel = Bind<Label>("DescLabel");
}

void ArenaGradeInfoGridWidget::Refresh(std::uint32_t id) {
    arenaGradeCfg = ArenaGradeConfigMgr::Instance().GetConfig(id);
    // An id without a row leaves the widget as it was, its name included.
    if (!arenaGradeCfg) {
        return;
    }
    ArenaTool::SetGradeSprite(mainSprite, arenaGradeCfg->Grade, true);
    descLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ArenaGradeInfoUI_Desc", arenaGradeCfg->ArenaPoints));
    // Best grade first: grade numbers fall as they rise.
    SetName(std::to_string(kRowNameOffset + arenaGradeCfg->Grade));
}

void ArenaGradeInfoUI::OnInitUICtrl() {
    gradeInfoGrid = MakeRef<UIGridTemplate<std::uint32_t, ArenaGradeInfoGridWidget>>(
        Bind<Grid>("GradeScrollView/Grid"), BindNode("GradeScrollView/GradeItem"));
    CloseOnClick("BgContainer/BlurButton");
}

void ArenaGradeInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Several rows can share a grade, but the window shows each grade once, by the first row met.
    // If rows 1 and 2 have grade 5 and row 3 has grade 4, only rows 1 and 3 are shown.
    OrderedMap<std::uint32_t, std::uint32_t> firstRowOfGrade;
    for (const auto& [id, row] : GradeRows()) {
        if (!firstRowOfGrade.Contains(row->Grade)) {
            firstRowOfGrade.Set(row->Grade, id);
        }
    }
    for (const auto& [grade, id] : firstRowOfGrade) {
        gradeInfoGrid->GetOrAdd(id)->Refresh(id);
    }
    gradeInfoGrid->SpringBeginDefault(kSpringStrength);
    gradeInfoGrid->RePositionNow();
}

ArenaWeeklyRwdItem::ArenaWeeklyRwdItem(Handle<Node> node) : UIView(std::move(node)) {
    // Without a node nothing gets bound, so the other methods test parentGO before they touch any
    // control.
    if (!parentGO) {
        return;
    }
    rewardItem = MakeRef<RewardGridItem>();
    rewardItem->Init(BindNode("RewardContainer"));
    runeGiftBagSprite = Bind<Sprite>("RuneGiftBagContainer/RuneButton");
    runeGiftBagDescLabel = Bind<Label>("RuneGiftBagContainer/DescLabel");
    runeGiftBagDescLabel->GetNode()->SetActive(false);
    const Handle<Button> runeButton = Bind<Button>("RuneGiftBagContainer/RuneButton");
    // The description shows only while the button is held. Its text is read at the moment of the
    // press, so it is the one last set by RefreshRuneGiftBag, and an empty one shows nothing.
    runeButton->onPress.Add(
        this, [this] { runeGiftBagDescLabel->GetNode()->SetActive(!runeGiftBagDescLabel->Text().empty()); });
    runeButton->onRelease.Add(this, [this] { runeGiftBagDescLabel->GetNode()->SetActive(false); });
}

void ArenaWeeklyRwdItem::RefreshRewardItem(const Ref<RewardItem>& reward) {
    if (!parentGO) {
        return;
    }
    // A cell can change from a gift bag to a reward and back, so each of the two refresh methods
    // hides what the other one shows.
    BindNode("RuneGiftBagContainer")->SetActive(false);
    rewardItem->SetVisible(true);
    rewardItem->Refresh(reward, nullptr);
}

void ArenaWeeklyRwdItem::RefreshRuneGiftBag(const std::string& sprite, const std::string& desc) {
    if (!parentGO) {
        return;
    }
    BindNode("RuneGiftBagContainer")->SetActive(true);
    rewardItem->SetVisible(false);
    runeGiftBagSprite->SetSpriteName(sprite);
    runeGiftBagDescLabel->SetText(desc);
}

// The whole cell goes, not only its rune button: a row that the grid reuses would otherwise still show the
// reward of the grade it showed before.
void ArenaWeeklyRwdItem::SetVisible(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

void ArenaWeeklyRwdGridWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    mainSprite = Bind<Sprite>("RankMarkContainer/RankMarkSprite");
    gradeNameSprite = Bind<Sprite>("MainContainer/GradeTitleSprite");
    arenaPointLabel = Bind<Label>("MainContainer/DownContainer/LeftContainer/NumberLabel");
    rankLabel = Bind<Label>("MainContainer/DownContainer/RightContainer/NumberLabel");
    // Keeps a repeated Init from adding a second set of cells behind the first.
    rewardList.clear();
    // The nodes are numbered from 1 but the list from 0, so rewardList[0] is ItemWidget1.
    for (int cell = 1; cell <= kRewardCells; ++cell) {
        rewardList.push_back(
            MakeRef<ArenaWeeklyRwdItem>(BindNode(Format("RwdItemContainer/ItemWidget{0}", cell))));
    }
}

void ArenaWeeklyRwdGridWidget::Refresh(std::uint32_t id) {
    const Ref<ArenaGradeConfig> row = ArenaGradeConfigMgr::Instance().GetConfig(id);
    if (!row) {
        return;
    }
    ArenaTool::SetGradeSprite(mainSprite, row->Grade, true);
    // Scales the size the sprite has at this point and cuts it to whole units: 90 by 61 becomes 76
    // by 51.
    const Vec2 badge = mainSprite->Size();
    mainSprite->SetSize(Vec2(static_cast<float>(Truncate(badge.x * kWeeklyBadgeScale)),
                             static_cast<float>(Truncate(badge.y * kWeeklyBadgeScale))));
    gradeNameSprite->SetSpriteName(Format("Arena_GradeRankName{0}", row->Grade));
    arenaPointLabel->SetText(std::to_string(row->ArenaPoints));
    rankLabel->SetText(std::to_string(row->RankCondition));
    // Hides the whole container around the label, not just the number, and shows it again when the
    // widget gets a row with a condition.
    rankLabel->GetNode()->Parent()->SetActive(row->RankCondition != 0);
    RefreshRewards(*row);
    SetName(std::to_string(kRowNameOffset + row->ID));
}

// Packs the rewards that exist into the cells from the left, without gaps, and hides the rest.
// With Diamond 50 and Gold 1000 alone, and at least two cells, Diamond takes cell 0, Gold cell 1,
// and `filled` ends at 2. Rewards that find no cell left are dropped, so the order of the calls is
// also their priority.
void ArenaWeeklyRwdGridWidget::RefreshRewards(const ArenaGradeConfig& row) {
    int filled = 0;
    const auto give = [&](eRewardItemType kind, std::uint32_t id, std::uint32_t number) {
        if (number != 0 && filled < kRewardCells) {
            rewardList[filled]->RefreshRewardItem(MakeRef<RewardItem>(kind, id, number));
            ++filled;
        }
    };
    // A pet has no amount of its own, so it counts as 1, or as 0 when the row names none, which
    // makes `give` skip it.
    give(eRTT_Pet, row.Pet, row.Pet != 0 ? 1 : 0);
    give(eRTT_Diamond, 0, row.Diamond);
    // The bag needs both an icon and a number other than 0, though the number itself is not
    // displayed. It stands between the calls to keep its place after Diamond.
    if (!row.RuneGiftBagIcon.empty() && row.RuneNumber != 0 && filled < kRewardCells) {
        rewardList[filled]->RefreshRuneGiftBag(row.RuneGiftBagIcon, row.RuneGiftBagDesc);
        ++filled;
    }
    give(eRTT_Gold, 0, row.Gold);
    // The amount comes from StoreCredit; the ArenaPoints column is shown in arenaPointLabel
    // instead.
    give(eRTT_ArenaPoint, 0, row.StoreCredit);
    for (int cell = 0; cell < kRewardCells; ++cell) {
        rewardList[cell]->SetVisible(cell < filled);
    }
}

void ArenaWeeklyRewardUI::OnInitUICtrl() {
    rwdWidgetGrid = MakeRef<UIGridTemplate<std::uint32_t, ArenaWeeklyRwdGridWidget>>(
        Bind<Grid>("RewardScrollView/Grid"), BindNode("RewardScrollView/RewardWidget"));
    myRankLabel = Bind<Label>("BgContainer/BlueSprite/Label/Num");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void ArenaWeeklyRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    rwdWidgetGrid->RemoveAll();
    for (const auto& [id, row] : GradeRows()) {
        rwdWidgetGrid->GetOrAdd(id)->Refresh(id);
    }
    rwdWidgetGrid->SpringBeginDefault(kSpringStrength);
    rwdWidgetGrid->RePositionNow();
    const Ref<MSG::MsgArenaInfoSync>& info = ArenaMgr::Instance().GetArenaInfo();
    // The info can still be empty, and a rank of 0 means unranked; both show the message instead
    // of a number.
    const bool ranked = info && info->rankIndex != 0;
    myRankLabel->SetText(ranked ? std::to_string(info->rankIndex)
                                : MsgCfgTool::GetMessage("CrossPvpLeagueMgr_1"));
}

}  // namespace wm
