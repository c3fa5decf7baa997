/*
 * Describes the top icons in constant tables, giving for each its node, the condition under which
 * it shows and what a click opens, and runs the container from them. The constructor makes the
 * icons once; each later update asks the conditions again, sets visibility and lines the rows up.
 * Red point changes of single icons flow into one mark on the fold button. A new icon needs a kind
 * and a table entry, while the layout must hold the named node in the folder of its row.
 */
#include "ui/hud/icons/main_top_icon_container.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_mgr.h"
#include "activities/events/festival/activity2_ui.h"
#include "activities/events/newer_recruit/newer_recruit_mgr.h"
#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/vip/vip_tools.h"
#include "activities/window/activity_ui.h"
#include "app/values/value_mgr.h"
#include "core/local_save.h"
#include "hotupdate/il_object_model.h"
#include "items/currency/currency_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/ranks/rank_ui.h"
#include "social/share/share2_ui.h"
#include "ui/hud/hud_actions.h"
#include "ui/hud/hud_rules.h"

namespace wm {
namespace {

using namespace HudIcons;
using enum eFunctionTokenType;
using enum eMainTopIconItemType;
using HudActions::OpenScriptWindow;
using HudActions::OpenWindow;
using Rule = HudIconRule<eMainTopIconItemType>;

constexpr float kMiddleRowFirstX = 330;
constexpr float kLowerRowFirstX = 185;
// Rows run leftwards: places in the middle row lie at x 330, 195, 60 and so on.
constexpr Vec2 kStep{-135, 0};
// Half a turn about the vertical axis mirrors the arrow; folded rows leave it unturned.
constexpr Vec3 kArrowWhenExpanded{0, 180, 0};
constexpr char kTwinkle[] = "UI_IconTips";

/// The events that have an icon, by their `eActivityType`.
enum class IconActivity : int {
    // These numbers are cast to eActivityType and must agree with it. The entries after
    // NewFestival count on from 37, so ShinyPetCome is 38 and LeagueLotto 41; one inserted between
    // them would shift the rest.
    LuckWheel = 23,
    NewFestival = 37,
    ShinyPetCome,
    LuckyCat,
    LeaguePwd,
    LeagueLotto
};

// The event is a template argument, so each use is a plain function without parameters, as the
// condition column of the tables needs.
template <IconActivity activity>
bool Running() {
    return ActivityInfoMgr::Instance().IsOpen(static_cast<eActivityType>(activity));
}

bool HasTakenFirstChargeRewards() {
    return ChargeMgr::Instance().IsGetAllFirstChargeRwd();
}

bool HasRecruitRewardsToday() {
    // An empty list for today hides the recruit icon even when the feature is unlocked.
    return !NewerRecruitMgr::Instance().GetTodayRwdItemList().empty();
}

bool IsOpeningEventRunning() {
    return !OpenServMgr::Instance().IsFinish();
}

bool IsRankRaceRunning() {
    // The manager and its method are found by name at run time, so the compiler does not notice if
    // either is renamed.
    return ILObjectModel::GetSingleInstance("OpenRankAtyMgr").GetMethodReturn<bool>("IsInAtyTime");
}

// Fills the click column for icons that show while their event runs but open no window.
void OpenNothing() {}

// Each row is in the order of its icons' priority.
// clang-format off
constexpr Rule kLoneIcons[] = {
    {eMTIIT_Mail, "MailButton", HudActions::HasTeamPet, [] { OpenWindow("MailUI"); }},
};

constexpr Rule kMiddleRow[] = {
    {eMTIIT_Charge, "ChargeButton", Always, [] { VipBuyUITool::ShowCharge(); }, "UI_ChargeTips"},
    {eMTIIT_FirstCharge, "FirstChargeButton",
     [] { return IsUnlocked(eFTT_FirstCharge) && !HasTakenFirstChargeRewards(); },
     [] { OpenWindow("FirstChargeRewardUI"); }, kTwinkle},
    {eMTIIT_AtyGiftBag, "AtyGiftBagButton", Unlocked<eFTT_AtyGiftBag>,
     [] { OpenScriptWindow("LimitTimeGiftUI"); }},
    {eMTIIT_Welfare, "WelfareButton", Unlocked<eFTT_Welfare>,
     [] { ActivityUI::Instance().ShowByWelfare(); }},
    {eMTIIT_Activity, "ActivityButton", Unlocked<eFTT_Activity>,
     [] { ActivityUI::Instance().ShowByActivity(); }, kTwinkle},
    {eMTIIT_ShinyPetCome, "ShinyPetComeButton", Running<IconActivity::ShinyPetCome>,
     [] { OpenScriptWindow("ShinyPetComeActivityUI"); }, kTwinkle},
    {eMTIIT_Festival, "Activity2Button", Running<IconActivity::NewFestival>,
     Activity2UI::Show, kTwinkle},
    {eMTIIT_LuckyCat, "LuckyCatButton", Running<IconActivity::LuckyCat>,
     [] { OpenScriptWindow("FortuneCatUI"); }},
    {eMTIIT_NewerRecruit, "NewerRecruitButton",
     [] { return IsUnlocked(eFTT_NewerRecruit) && HasRecruitRewardsToday(); },
     [] { OpenWindow("NewerRecruitUI"); }},
    {eMTIIT_Share, "ShareButton", Never,
     [] {
         // The window needs a pet to show, so without one the click does nothing.
         if (const Ref<MSG::MsgPetInfo> first = PetMgr::Instance().GetTeamPetInfo(1)) {
             Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {first});
         }
     }},
};

constexpr Rule kLowerRow[] = {
    {eMTIIT_Store, "MallButton", Unlocked<eFTT_Store>, OpenStore},
    {eMTIIT_OpenRankAty, "OpenRankAtyButton", IsRankRaceRunning,
     [] { OpenScriptWindow("CompetitionListUI"); }, kTwinkle},
    {eMTIIT_OpenServ, "OpenServButton", IsOpeningEventRunning,
     [] { OpenWindow("SevenDayActivityUI"); }, kTwinkle},
    {eMTIIT_WarToken, "WarTokenButton", Unlocked<eFTT_WarToken>, [] { OpenScriptWindow("WarTokenUI"); }},
    {eMTIIT_Rank, "RankButton", Unlocked<eFTT_RankList>,
     [] { RankUI::Instance().ShowUIByTab(eRankType::eRT_FightPower); }},
    {eMTIIT_LotteryEgg, "LotteryButton", Unlocked<eFTT_LotteryEgg>, [] { OpenWindow("LotteryEggUI"); }},
    {eMTIIT_LuckWheel, "LuckWheelButton", Running<IconActivity::LuckWheel>, [] { OpenWindow("LuckPoolUI"); }},
    {eMTIIT_LeaguePwd, "LeaguePwdButton", Running<IconActivity::LeaguePwd>, OpenNothing},
    {eMTIIT_LeagueLotto, "LeagueLottoButton", Running<IconActivity::LeagueLotto>, OpenNothing},
    {eMTIIT_Stylish, "StylishButton", Never, [] { OpenWindow("StylishStoreUI"); }},
    {eMTITI_PerfectCatch, "PerfectCatchButton", Never, [] { OpenWindow("PerfectCatchPetUI"); }},
    {eMTIIT_Strengthen, "StrengthenButton", Unlocked<eFTT_Strength>,
     [] { ILObjectModel::GetSingleInstance("StrengthenUI").Invoke("ShowUI", 0); }},
    {eMTIIT_Bike, "BikeButton", Never, [] { OpenWindow("BuyBikeUI"); }},
};
// clang-format on

}  // namespace

// The icons are made before ShowFoldState, which goes through all of them to set the button's red
// point. The node members are bound by then too, as the arrow and the mark are set there.
MainTopIconContainer::MainTopIconContainer(Handle<Node> node)
    : HudPart(std::move(node)),
      rows({Bind<Tweener>("MiddleContainer/RightContainer"), Bind<Tweener>("DownContainer/Container")}),
      hideShowButton(BindNode("HideShowButton")),
      hideShowSprite(BindNode("HideShowButton/Sprite")),
      redPointSprite(BindNode("HideShowButton/RedSprite")) {
    AddIcons("TopContainer/", kLoneIcons);
    // The folder is joined to the rule's node name, which gives paths such as
    // MiddleContainer/RightContainer/ChargeButton.
    AddIcons("MiddleContainer/RightContainer/", kMiddleRow);
    AddIcons("DownContainer/Container/", kLowerRow);
    OnClick("HideShowButton", [this] { OnHideShowClick(); });
    ShowFoldState();
    CurrencyMgr::Instance().OnCurrencyChangeAction.Add(this, &MainTopIconContainer::OnCurrencyChangeAction);
    // This handler takes no argument and so runs on any value change, whereas currency changes are
    // filtered by kind first.
    ValueMgr::Instance().OnValueChangeAction.Add(this, &MainTopIconContainer::UpdateLotteryEggRedPoint);
}

void MainTopIconContainer::AddIcons(const std::string& folder, Row row) {
    for (const Rule& rule : row) {
        const Ref<HudIcon> icon = Make(BindNode(folder + rule.node), rule.open, rule.tipEffect);
        // From here on a change to this icon's red point also updates the mark on the fold button.
        icon->OnRedPointAction.Add(this, &MainTopIconContainer::UpdateRedPoint);
        iconItemDict.Set(rule.kind, icon);
    }
}

void MainTopIconContainer::OnSystemFunctionUpdateAction() {
    // Icons outside the rows keep their place in the layout and are not hidden by closed regions.
    for (const Rule& rule : kLoneIcons) {
        GetIconItem(rule.kind)->SetVisible(rule.isShown());
    }
    // Both results are stored before they are combined. Calling ShowRow inside the condition below
    // would skip the lower row whenever the middle one had icons, and leave it stale.
    const bool hasMiddleRow = ShowRow(kMiddleRow, kMiddleRowFirstX);
    const bool hasLowerRow = ShowRow(kLowerRow, kLowerRowFirstX);
    // With nothing in either row there is nothing to fold, so the button goes as well.
    hideShowButton->SetActive(hasMiddleRow || hasLowerRow);
    UpdateRedPoint();
}

bool MainTopIconContainer::ShowRow(Row row, float firstX) {
    List<Ref<HudIcon>> icons;
    for (const Rule& rule : row) {
        icons.push_back(GetIconItem(rule.kind));
        // In a closed region the whole row is hidden, whatever its rules say. Visibility is
        // settled for all icons before the row is lined up.
        icons.back()->SetVisible(rule.isShown() && !HudRules::IsInClosedRegion());
    }
    return LineUp(icons, {firstX, 0}, kStep);
}

void MainTopIconContainer::OnHideShowClick() {
    // The state flips first, because ShowFoldState draws and saves what it finds.
    rows.Toggle();
    ShowFoldState();
}

void MainTopIconContainer::ShowFoldState() {
    LocalSave::SetBool(LocalSaveDef::IS_OPEN_MAINICON_TOP_UI, !IsExpand());
    hideShowSprite->SetLocalEulerAngles(IsExpand() ? kArrowWhenExpanded : Vec3(0));
    UpdateRedPoint();
}

// The mail icon stands outside the rows, so it does not count.
void MainTopIconContainer::UpdateRedPoint() {
    bool anyWaits = false;
    for (const auto& [kind, icon] : iconItemDict) {
        anyWaits |= kind != eMTIIT_Mail && icon->IsHaveRedPoint();
    }
    // Expanded rows show their own red points, so the button's mark would only repeat them.
    redPointSprite->SetActive(!IsExpand() && anyWaits);
}

void MainTopIconContainer::OnCurrencyChangeAction(eCurrencyType currency) {
    if (currency == eCurrencyType::eCT_LotteryEggPoint) {
        UpdateLotteryEggRedPoint();
    }
}

void MainTopIconContainer::UpdateLotteryEggRedPoint() {
    const bool hasPoints = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint) > 0;
    // A value of 0 means the free draw is still there. With no points and a value of 0 the red
    // point shows; with no points and a value of 1 it does not.
    const bool hasFreeDraw = ValueMgr::Instance().GetValueNumber(eValueType::eVT_FreeLotteryEgg) == 0;
    GetIconItem(eMTIIT_LotteryEgg)->SetRedPoint(hasPoints || hasFreeDraw);
}

}  // namespace wm
