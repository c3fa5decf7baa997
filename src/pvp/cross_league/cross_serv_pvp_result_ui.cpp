/*
 * Shows the outcome of a league battle in two steps, the players' rows with a win or lose banner
 * and then the rewards. `ShowUI` stores the room and the finish message and opens the window;
 * opening runs `Refresh`, which fills both rows, the banner and the still hidden reward list from
 * that stored state. A tap on the background moves on to the rewards or leaves. Leaving reports
 * the end to `FightMgr` and hides the window.
 */
#include "pvp/cross_league/cross_serv_pvp_result_ui.h"

#include <optional>

#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/results/fight_reward_list.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/currency/currency_type.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/battle/cross_result.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_type.h"
#include "pvp/grades/pvp_league_grade_container.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

using enum eFightRoomType;

constexpr float kModelScale = 1.2F;
/// The preview takes this size; the layout's well is as high.
constexpr std::uint32_t kModelPixels = 240;
// Converted once here because `fightResult` is compared as a plain unsigned number in
// `CrossServPvpResultUI::Refresh`.
constexpr std::uint32_t kWon = static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win);
constexpr int kPlayers = 2;

struct LeagueKind {
    eCurrencyType currency;
    eGradeLeagueType grade;
};

/// The mode whose points and grade the row shows; none for a battle of no graded mode.
std::optional<LeagueKind> KindOf(eFightRoomType roomType) {
    // Cross fights are told by `FightTool`'s mapping of the room type, the other modes by the room
    // type itself. A league room with a robot counts as the league, with the same points and
    // grades.
    if (FightTool::GetCrossFightType(roomType) == eCrossFightType::eCFT_NormalPvp) {
        return LeagueKind{eCurrencyType::eCT_CrossPvpPoint, eGradeLeagueType::eGLT_CrossPvp};
    }
    if (roomType == eFRT_Arena) {
        return LeagueKind{eCurrencyType::eCT_ArenaPoint, eGradeLeagueType::eGLT_Arena};
    }
    if (roomType == eFRT_PvpLeague || roomType == eFRT_PvpLeagueRobot) {
        return LeagueKind{eCurrencyType::eCT_PvpLeaguePoint, eGradeLeagueType::eGLT_PvpLeague};
    }
    return std::nullopt;
}

}  // namespace

WM_WINDOW(CrossServPvpResultUI);

CrossServPvpResultPlayerInfo::CrossServPvpResultPlayerInfo(Handle<Node> node) : UIView(std::move(node)) {
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("HeadTexture"));
    nameLabel = Bind<Label>("NameLabel");
    // Node names count from 1 and the list from 0, so "PetButton1" ends up at index 0 and
    // "PetButton6" at index 5.
    for (int slot = 1; slot <= kPets; ++slot) {
        petIconList.push_back(MakeRef<PetIconWidget>(BindNode(Format("Grid/PetButton{0}", slot)), false));
    }
    pointLabel = Bind<Label>("BgSprite1/Label2");
    leaguePointSprite = Bind<Sprite>("BgSprite2/Sprite");
    addLeaguePointLabel = Bind<Label>("BgSprite2/Label2");
    gradeContainer = MakeRef<PvpLeagueGradeContainer>(BindNode("BgSprite3"));
    upArrowSprite = BindNode("ArrowsContiner/UpSprite");
    downArrowSprite = BindNode("ArrowsContiner/DownSprite");
    // These four nodes are switched together. The points, the currency, the grade and both arrows
    // lie under them, so hiding the parts hides all of those whatever their own state.
    for (const char* part : {"BgSprite1", "BgSprite2", "BgSprite3", "ArrowsContiner"}) {
        downPartWidgetList.push_back(BindNode(part));
    }
}

std::string CrossServPvpResultPlayerInfo::PointText(std::uint32_t fromPoint, std::uint32_t toPoint) {
    // The unsigned difference wraps and the cast brings the sign back: from 1000 to 980 it is
    // 4294967276, which reads as -20. The minus sign comes with the number, so only a gain needs a
    // sign in its format.
    const auto change = static_cast<std::int32_t>(toPoint - fromPoint);
    if (change >= 1) {
        return Format("{0}(+{1})", toPoint, change);
    }
    return change < 0 ? Format("{0}({1})", toPoint, change) : std::to_string(toPoint);
}

void CrossServPvpResultPlayerInfo::Refresh(eFightRoomType roomType,
                                           const Ref<MSG::MsgCrossServerEndFightPlayerInfo>& entry) {
    // The pet loop below only switches icons on, so the last entry's icons must be hidden first:
    // after a player with 6 pets, one with 4 leaves indices 4 and 5 dark.
    Clear();
    const Ref<MSG::MsgCrossServerPlayerInfo> player = entry ? entry->serverPlayerInfo : nullptr;
    if (!player) {
        return;
    }
    // The lower part stays hidden until a graded mode is found and its labels are filled.
    setDownPartWidetsVisible(false);
    const auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Player, player->roleType);
    info->param4 = player->roleType;
    info->avatarInfo = player->avatarInfo;
    info->maxSize = kModelPixels;
    previewWidget->Refresh(info, kModelScale);
    // A server number of 0 shows the name alone.
    nameLabel->SetText(player->serverNumber != 0
                           ? MsgCfgTool::GetMsgCfgFormat("CrossServPvpResultPlayerInfo_0", player->name,
                                                         player->serverNumber)
                           : player->name);
    // Bounded on both sides: 2 pets fill two icons, and 8 would fill the six there are.
    const int shown = std::min(kPets, player->petInfo.Count());
    for (int slot = 0; slot < shown; ++slot) {
        petIconList[slot]->Refresh(player->petInfo[slot]);
        petIconList[slot]->SetVisible(true);
    }
    pointLabel->SetText(PointText(entry->fromPoint, entry->toPoint));
    const std::optional<LeagueKind> kind = KindOf(roomType);
    // Without a graded mode the row ends with model, name and pets; the points set above lie in
    // the part that stays hidden.
    if (!kind) {
        return;
    }
    CommonUITool::SetCurrencyType(leaguePointSprite, kind->currency);
    addLeaguePointLabel->SetText(Format("+{0}", entry->getStorePoint));
    gradeContainer->Refresh(entry->toPoint, entry->toGrade, kind->grade);
    // A higher grade number is a rise: 3 to 4 lights the up arrow, 4 to 3 the down arrow, and
    // equal grades neither.
    upArrowSprite->SetActive(entry->toGrade > entry->fromGrade);
    downArrowSprite->SetActive(entry->toGrade < entry->fromGrade);
    setDownPartWidetsVisible(true);
}

void CrossServPvpResultPlayerInfo::Clear() {
    upArrowSprite->SetActive(false);
    downArrowSprite->SetActive(false);
    for (const Ref<PetIconWidget>& icon : petIconList) {
        icon->SetVisible(false);
    }
    previewWidget->Clear();
}

void CrossServPvpResultPlayerInfo::OnPreOpen() {
    previewWidget->OnPreOpen();
}

void CrossServPvpResultPlayerInfo::OnPreClose() {
    Clear();
    previewWidget->OnPreClose();
}

void CrossServPvpResultPlayerInfo::setDownPartWidetsVisible(bool visible) {
    for (const Handle<Node>& part : downPartWidgetList) {
        part->SetActive(visible);
    }
}

void CrossServPvpResultUI::ShowUI(Handle<FightRoom> room, Ref<MSG::FightFinished> finished) {
    // The load check comes before the containers are touched, because `OnInitUICtrl` is what binds
    // them.
    if (!room || !finished || !CheckLoadResource()) {
        return;
    }
    // Both must be stored before `SetVisible`, since opening runs `Refresh`, which reads them. The
    // two containers are set back as well, because `OnContinue` may have left the rewards showing
    // after the battle before.
    fightRoom = std::move(room);
    msgFightFinished = std::move(finished);
    infoContainer->SetActive(true);
    rwdContainer->SetActive(false);
    SetVisible(true);
}

void CrossServPvpResultUI::Refresh() {
    winSprite->SetActive(false);
    loseSprite->SetActive(false);
    const Ref<MSG::MsgFightCrossServPvpLeagueInfo> league =
        msgFightFinished ? msgFightFinished->crossPvpLeagueInfo : nullptr;
    // Both rows are needed, so with no league data, no room or a single entry the battle is ended
    // through `Leave` and nothing is drawn.
    if (!league || !fightRoom || league->crossEndFightPlayerInfo.Count() < kPlayers) {
        Leave();
        return;
    }
    const auto& entries = league->crossEndFightPlayerInfo;
    // The player's own row goes left in either order of the entries. Only the first id is
    // compared: if it is another player's, entry 1 is taken as the own one.
    const bool firstIsOwn = entries[0]->playerDBID == PlayerMgr::Instance().GetDBID();
    const eFightRoomType roomType = fightRoom->GetFightRoomType();
    myResult->Refresh(roomType, entries[firstIsOwn ? 0 : 1]);
    otherResult->Refresh(roomType, entries[firstIsOwn ? 1 : 0]);
    const bool won = msgFightFinished->fightResult == kWon;
    winSprite->SetActive(won);
    // Every result other than a win shows the lose banner.
    loseSprite->SetActive(!won);
    const Ref<MSG::MsgFightFinishReward>& reward = msgFightFinished->finishedRwd;
    // Filled now although its container is hidden, since `OnContinue` only swaps the containers.
    // The first rune entry goes along, or null when there is no reward or no rune in it.
    rewardGrid->Show(reward,
                     reward && !reward->runeDataList.empty() ? reward->runeDataList.front() : nullptr);
}

void CrossServPvpResultUI::OnInitUICtrl() {
    myResult = MakeRef<CrossServPvpResultPlayerInfo>(BindNode("IntegralContainer/LeftContiner"));
    otherResult = MakeRef<CrossServPvpResultPlayerInfo>(BindNode("IntegralContainer/RightContiner"));
    infoContainer = BindNode("IntegralContainer");
    rwdContainer = BindNode("RewardContainer");
    winSprite = BindNode("IntegralContainer/TopContiner/WinSprite");
    loseSprite = BindNode("IntegralContainer/TopContiner/LostSprite");
    rewardGrid = MakeRef<FightRewardList>(rwdContainer);
    OnClick("IntegralContainer/AddFriendButton", [] {});
    OnClick("IntegralContainer/ShareButton", [] {});
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "BgContainer/BlurButton", [this] { OnContinue(); });
}

void CrossServPvpResultUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    myResult->OnPreOpen();
    otherResult->OnPreOpen();
    Refresh();
}

void CrossServPvpResultUI::OnPreClose() {
    TBaseUI::OnPreClose();
    myResult->OnPreClose();
    otherResult->OnPreClose();
}

// A battle with rewards takes two taps: the first shows them.
void CrossServPvpResultUI::OnContinue() {
    // The reward container's own active flag tells the taps apart. With rewards, the first tap
    // finds it off and swaps the containers, and the second finds it on and leaves; without
    // rewards the first tap leaves.
    if (!FightTool::IsHaveRwd(msgFightFinished) || rwdContainer->ActiveSelf()) {
        Leave();
        return;
    }
    infoContainer->SetActive(false);
    rwdContainer->SetActive(true);
}

void CrossServPvpResultUI::Leave() {
    // The early end in `Refresh` and the exit in `OnContinue` both come through here, so
    // `FightMgr` hears of the end in either case.
    FightMgr::Instance().FightFinshed();
    SetVisible(false);
}

}  // namespace wm
