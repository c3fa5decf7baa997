/*
 * Fills the main menu's bottom row and right column from two tables. Each line names an icon's
 * node, the test for showing it and the function it opens. The constructor makes the icons once
 * and files them by kind in iconItemDict, where later updates find them.
 * OnSystemFunctionUpdateAction settles visibility and positions, while Refresh and
 * OnChangeStateAction deal with red points alone.
 */
#include "ui/hud/icons/main_bottom_icon_container.h"

#include "hotupdate/il_object_model.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/windows/quest_info_ui.h"
#include "social/friends/friend_ui.h"
#include "ui/framework/base_ui.h"
#include "ui/hud/hud_actions.h"
#include "ui/hud/hud_rules.h"
#include "ui/redpoint_mgr.h"

namespace wm {
namespace {

using namespace HudIcons;
using enum eFunctionTokenType;
using enum eMainBottomIconItemType;
using HudActions::OpenWindow;
using Rule = HudIconRule<eMainBottomIconItemType>;

// Three visible icons in the bottom row stand at x 100, -30 and -160; three in the right column
// stand at y -180, -30 and 120.
constexpr Vec2 kRowFirst{100, 0};
constexpr Vec2 kRowStep{-130, 0};
constexpr Vec2 kColumnFirst{0, -180};
constexpr Vec2 kColumnStep{0, 150};

void ShowScriptWindow(std::string_view name) {
    // Fetches the instance as a BaseUI and shows it by SetVisible, where OpenScriptWindow calls
    // the script's "Show". Without an instance nothing happens.
    if (const Ref<BaseUI> window = ILObjectModel::GetSingleInstance<BaseUI>(name)) {
        window->SetVisible(true);
    }
}

void EnterGuild() {
    // The button's own test is Always, so whether the feature is open is checked on the tap.
    // HasType then keeps the static call from running when the script library lacks the class.
    if (FunctionTokenTool::CheckFuncIsOpen(eFTT_Consortia) && ILApp::Instance().HasType("ConsortiaTool")) {
        ILApp::Instance().InvokeStatic("ConsortiaTool", "EnterConsorita");
    }
}

// clang-format off
constexpr Rule kBottomRow[] = {
    {eMBIIT_Computer, "ComputerButton", Unlocked<eFTT_PetUI>, OpenPets},
    {eMBIIT_Bag, "BagButton", Unlocked<eFTT_BagUI>, OpenBag},
    {eMBIIT_Research, "ResearchButton", Unlocked<eFTT_PetDex>,
     [] { HudActions::OpenScriptWindow("ResearchUI"); }},
    {eMBIIT_Team, "TeamButton", Unlocked<eFTT_Team>, [] { ShowScriptWindow("PetTeamUI"); }},
    {eMBIIT_Consortia, "ConsortiaButton", Always, EnterGuild},
    {eMBIIT_Friend, "FriendButton", Unlocked<eFTT_Friend>,
     [] { FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main); }},
    {eMBIIT_Stylish, "StylishButton", Unlocked<eFTT_Stylish>, [] { ShowScriptWindow("DressUpUI"); }},
};

constexpr Rule kRightColumn[] = {
    {eMBIIT_Quest, "QuestButton", Unlocked<eFTT_DailyQuest>,
     [] { QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Daily); }},
    {eMBIIT_Fight, "FightButton", Unlocked<eFTT_FightNpc>, [] { OpenWindow("ChallengeEnterUI"); }},
    {eMBIIT_League, "LeagueButton", [] { return IsUnlocked(eFTT_ArenaLeague) || IsUnlocked(eFTT_PvpLeague); },
     [] { OpenWindow("LeagueEnterUI"); }},
};
// clang-format on

bool IsAllowedHere(eMainBottomIconItemType kind) {
    // The computer and the bag stay available in a closed region; the other icons are hidden there
    // even when unlocked.
    return kind == eMBIIT_Computer || kind == eMBIIT_Bag || !HudRules::IsInClosedRegion();
}

}  // namespace

MainBottomIconContainer::MainBottomIconContainer(Handle<Node> node)
    : HudPart(std::move(node)), rightPanel(BindNode("RightPanel")), bottomPanel(BindNode("BottomPanel")) {
    AddIcons("BottomPanel/Container/", kBottomRow);
    AddIcons("RightPanel/Container/", kRightColumn);
}

void MainBottomIconContainer::AddIcons(const std::string& folder, Row row) {
    for (const Rule& rule : row) {
        // Both tables share this dictionary, so a kind may stand on only one line of the two.
        iconItemDict.Set(rule.kind, Make(BindNode(folder + rule.node), rule.open, rule.tipEffect));
    }
}

bool MainBottomIconContainer::IsHaveRedPoint() const {
    for (const auto& [kind, icon] : iconItemDict) {
        if (icon->IsHaveRedPoint()) {
            return true;
        }
    }
    return false;
}

void MainBottomIconContainer::OnSystemFunctionUpdateAction() {
    // ShowRow returns false when no icon of the row is visible, and the whole panel is then
    // switched off.
    rightPanel->SetActive(ShowRow(kRightColumn, kColumnFirst, kColumnStep));
    bottomPanel->SetActive(ShowRow(kBottomRow, kRowFirst, kRowStep));
}

bool MainBottomIconContainer::ShowRow(Row row, Vec2 first, Vec2 step) {
    List<Ref<HudIcon>> icons;
    for (const Rule& rule : row) {
        icons.push_back(GetIconItem(rule.kind));
        // Must be done for the whole row before LineUp, which gives places only to visible icons.
        icons.back()->SetVisible(rule.isShown() && IsAllowedHere(rule.kind));
    }
    return LineUp(icons, first, step);
}

void MainBottomIconContainer::OnChangeStateAction(eRedpointType type, bool value) {
    // Red points of other types are ignored here, so only these two icons are ever lit by this
    // handler.
    if (type == eRedpointType::Bag) {
        GetIconItem(eMBIIT_Bag)->SetRedPoint(value);
    } else if (type == eRedpointType::Consortia) {
        GetIconItem(eMBIIT_Consortia)->SetRedPoint(value);
    }
}

void MainBottomIconContainer::Refresh() {
    // Replays the current values through the change handler, so a refresh and a later change take
    // the same path.
    for (const eRedpointType type : {eRedpointType::Consortia, eRedpointType::Bag}) {
        OnChangeStateAction(type, RedpointMgr::Instance().GetValue(type));
    }
}

}  // namespace wm
