/*
 * Implements the parts of a player's card: the model preview with pet team and fight power, the
 * name and level block, and the arena and league blocks. Each part can be filled from the local
 * managers or from a server record, and the two paths meet in small shared helpers. The main part
 * keeps the avatar and pet list between calls, because a later click on a pet icon rebuilds the
 * preview from them. The two rank blocks share PlayerRankPart, whose ShowOpen decides first
 * whether anything further is drawn.
 */
#include "social/player/player_info_parts.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/texture_widget.h"
#include "hotupdate/il_object_model.h"
#include "pets/info/player_pet_info_ui.h"
#include "pets/tables/character_config.h"
#include "pets/widgets/player_pet_team_widget.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/world/player_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_tool.h"
#include "quests/functions/function_token_mgr.h"
#include "social/player/player_card_tool.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"
#include "world/players/player_title_sprite.h"

namespace wm {
namespace {

// An egg is not drawn beside the player, so the player stands alone at the larger scale; with a
// hatched pet the pair uses the smaller one.
constexpr float kEggScale = 1.2F;
constexpr float kPetScale = 0.8F;

}  // namespace

PlayerFightPowerContainer::PlayerFightPowerContainer(Handle<Node> node) : UIView(std::move(node)) {
    // The container may be missing from a layout. The label handle then stays empty, and both
    // setters test before they draw.
    if (parentGO) {
        fightPowerLabel = Bind<Label>("ValueLabel");
    }
}

void PlayerFightPowerContainer::SetVisable(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

void PlayerFightPowerContainer::SetFightPower(std::uint32_t power) {
    if (fightPowerLabel) {
        fightPowerLabel->SetText(std::to_string(power));
    }
}

PlayerMainInfoContainer::PlayerMainInfoContainer(Handle<Node> node)
    : UIView(std::move(node)),
      previewWidget(Bind<TextureWidget>("PlayerPetTexture")),
      petDexNumberLabel(Bind<Label>("PetDexButton/NumberLabel")),
      fightPowerContainer(BindNode("PlayerFightPowerContainer")) {
    // The like button and the worn title are part of the layout but not used on this card.
    BindNode("LikeButton")->SetActive(false);
    BindNode("WearTitleSprite")->SetActive(false);
    // Hidden until the first SetFightPower, which writes the number before showing it.
    fightPowerContainer.SetVisable(false);
    // The team widget reports a chosen icon to the same method that SetPlayerAndPetTeam calls for
    // the first pet, so both draw the preview alike.
    petTeamWidget = MakeRef<PlayerPetTeamWidget>(
        BindNode("PetContainer"),
        PlayerPetTeamWidget::SelectAction{this, &PlayerMainInfoContainer::onSelctPetIconWidgetAction});
}

void PlayerMainInfoContainer::OnPreOpen() {
    previewWidget.OnPreOpen();
}

void PlayerMainInfoContainer::OnPreClose() {
    previewWidget.OnPreClose();
}

// Dropping the avatar also disarms the icon handler, which returns before it touches the pet list
// that is null from here on.
void PlayerMainInfoContainer::Clear() {
    roleType = 0;
    avatarInfo = nullptr;
    petInfoList = nullptr;
    previewWidget.Clear();
}

void PlayerMainInfoContainer::SetFightPower(std::uint32_t power) {
    fightPowerContainer.SetFightPower(power);
    fightPowerContainer.SetVisable(true);
}

void PlayerMainInfoContainer::SetPlayerAndPetTeam(std::uint32_t role, Ref<MSG::MsgPlayerAvatarInfo> avatar,
                                                  Ref<PetList> pets) {
    // Without an avatar the call changes nothing: role, team and preview stay as they were.
    if (!avatar) {
        return;
    }
    roleType = role;
    avatarInfo = std::move(avatar);
    // Keeps the rule that a set avatar comes with a non-null list. The handler below tests only
    // the avatar before reading the list's size.
    petInfoList = pets ? std::move(pets) : MakeRef<PetList>();
    // Previews the first pet without opening the pet window. The fields above must be set by now,
    // as the handler reads them. With an empty team slot 1 is out of range, and no new preview is
    // drawn.
    onSelctPetIconWidgetAction(1, false);
    petTeamWidget->Refresh(*petInfoList);
}

void PlayerMainInfoContainer::SetPetDexNumber(std::uint32_t count) {
    petDexNumberLabel->SetText(std::to_string(count));
}

void PlayerMainInfoContainer::onSelctPetIconWidgetAction(std::uint32_t slot, bool isClick) {
    // Slots count from 1: a team of three accepts 1 to 3. Zero is refused before the subtraction
    // below could wrap around.
    if (!avatarInfo || slot == 0 || slot > petInfoList->size()) {
        return;
    }
    const Ref<MSG::MsgPetInfo>& pet = (*petInfoList)[slot - 1];
    const bool isEgg = pet->isEgg;
    // The egg form passes no pet data at all; the other adds the pet's configuration, sex and
    // shiny flag.
    const auto info = isEgg ? MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Player)
                            : MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_PlayerAndPet,
                                                              pet->petCfgId, pet->sex, pet->isShiny ? 1 : 0);
    // Role and avatar are needed in both forms, since the player is drawn either way.
    info->param4 = roleType;
    info->avatarInfo = avatarInfo;
    previewWidget.Refresh(info, isEgg ? kEggScale : kPetScale);
    if (isClick) {
        // The pet window takes the whole team and a position from 0, so slot 2 opens position 1.
        PlayerPetInfoUI::Instance().ShowUI(petInfoList, static_cast<int>(slot) - 1);
    }
}

// The experience label is fetched with Get on the node and tested wherever it is used; the other
// controls are used without a test.
PlayerBaseInfoWidget::PlayerBaseInfoWidget(Handle<Node> node)
    : UIView(std::move(node)),
      nameLabel(Bind<Label>("NameLabel")),
      headSprite(Bind<Sprite>("HeadBgSprite/HeadSprite")),
      lvLabel(Bind<Label>("LvTitleLabel/LvLabel")),
      progressBar(Bind<ProgressBar>("ExpProgressBar")),
      expLabel(parentGO->Get<Label>("ExpProgressBar/Label")),
      idLabel(Bind<Label>("IDContainer/ValueLabel")),
      consortiaLabel(Bind<Label>("ConsortiaContainer/ValueLabel")),
      playerMaxLvLabel(Bind<Label>("MaxLvTitleLabel/LvLabel")),
      petMaxLvLabel(Bind<Label>("PetMaxLvTitleLabel/PetMaxLabel")),
      wearTitleSprite(Bind<Sprite>("PlayerTitleWidget/WearTitleSprite")),
      unWearTitleLabel(BindNode("PlayerTitleWidget/UnWearTitleLabel")) {}

void PlayerBaseInfoWidget::RefreshPlayer() {
    const PlayerMgr& player = PlayerMgr::Instance();
    nameLabel->SetText(Markup::Escape(player.GetRoleName()));
    CommonUITool::SetPlayerHeadSprite(headSprite, player.GetHeadImage());
    lvLabel->SetText(std::to_string(player.GetLevel()));
    // Sets both the bar and its text, which the record path cannot do.
    PlayerCardTool::ShowOwnExperience(progressBar, expLabel);
    idLabel->SetText(std::to_string(player.GetDBID()));
    consortiaLabel->SetText(PlayerCardTool::OwnGuildName());
    ShowLevelCaps(static_cast<std::uint32_t>(player.GetLevel()));
    setTitle(player.GetRoleWearTitleType());
}

void PlayerBaseInfoWidget::Refresh(const MSG::MsgProxyPlayerInfoRes& record) {
    nameLabel->SetText(Markup::Escape(record.name));
    CommonUITool::SetPlayerHeadSprite(headSprite, record.headImage);
    lvLabel->SetText(std::to_string(record.lv));
    idLabel->SetText(std::to_string(record.playerId));
    consortiaLabel->SetText(PlayerCardTool::GuildName(record.consortiaName));
    ShowLevelCaps(record.lv);
    // The title is not taken from the record, so a title left from an earlier own-player refresh
    // does not linger.
    setTitle(ePlayerTitleType::ePTT_None);
    // The record carries no experience: the bar keeps its value.
    if (expLabel) {
        expLabel->SetText({});
    }
}

void PlayerBaseInfoWidget::ShowLevelCaps(std::uint32_t level) {
    playerMaxLvLabel->SetText(std::to_string(CharacterConfig::MAX_LV()));
    // The pet cap depends on the player's level, while the player's cap is the same for everyone.
    // A level without a row leaves the pet label unchanged.
    if (const Ref<CharacterConfig> row = CharacterConfigMgr::Instance().GetConfig(level, false)) {
        petMaxLvLabel->SetText(std::to_string(row->SpriteMaxLv));
    }
}

void PlayerBaseInfoWidget::setTitle(ePlayerTitleType title) {
    // Show reports whether there is a title to draw. The sprite and the untitled caption are
    // switched as opposites, so exactly one of them is active.
    const bool isWorn = PlayerTitleSprite::Show(wearTitleSprite, title);
    wearTitleSprite->GetNode()->SetActive(isWorn);
    unWearTitleLabel->SetActive(!isWorn);
}

PlayerRankPart::PlayerRankPart(Handle<Node> node)
    : UIView(std::move(node)),
      rankSprite(Bind<Sprite>("Container/RankSprite")),
      rankNameSprite(Bind<Sprite>("Container/RankNameSprite")),
      rankNumberLabel(Bind<Label>("Container/RankTitleLabel/NumberLabel")),
      nothingSprite(BindNode("NoThingSprite")),
      infoContainer(BindNode("Container")),
      rankTitle(BindNode("Container/RankTitleLabel")),
      noInRankLabel(BindNode("Container/NoInRankLabel")) {}

// Swaps the placeholder and the content, and returns its argument so that callers can switch and
// test in one condition.
bool PlayerRankPart::ShowOpen(bool isOpen) const {
    nothingSprite->SetActive(!isOpen);
    infoContainer->SetActive(isOpen);
    return isOpen;
}

void PlayerRankPart::ShowRank(std::uint32_t rank) const {
    // Rank 0 means unranked: the caption replaces the title, and the number label keeps its old
    // text, hidden along with its parent.
    const bool isRanked = rank != 0;
    rankTitle->SetActive(isRanked);
    noInRankLabel->SetActive(!isRanked);
    if (isRanked) {
        rankNumberLabel->SetText(std::to_string(rank));
    }
}

// Works on the sprites' nodes, so the pictures set earlier are kept while hidden.
void PlayerRankPart::ShowGradeSprites(bool shown) const {
    rankSprite->GetNode()->SetActive(shown);
    rankNameSprite->GetNode()->SetActive(shown);
}

void PlayerArenaInfoWidget::RefreshPlayer() {
    // The placeholder is switched even when the feature is closed, since ShowOpen acts before its
    // result is tested.
    if (!ShowOpen(FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_ArenaLeague))) {
        return;
    }
    // Before the arena's first sync the part stays as it was.
    const Ref<MSG::MsgArenaInfoSync>& arena = ArenaMgr::Instance().GetArenaInfo();
    if (!arena) {
        return;
    }
    ShowRank(arena->rankIndex);
    ShowGrade(arena->arenaPoint, arena->rankIndex);
}

void PlayerArenaInfoWidget::Refresh(const Ref<MSG::MsgProxyPlayerArenaInfo>& arena) {
    // The null test comes first: without arena data the part is left entirely as it was,
    // placeholder included.
    if (!arena || !ShowOpen(arena->isSysOpen)) {
        return;
    }
    // The unranked text goes into the number label itself here, while the own player's path swaps
    // nodes through ShowRank.
    rankNumberLabel->SetText(arena->rank == 0 ? MsgCfgTool::GetMsgByMsgId("PlayerNoInRank")
                                              : std::to_string(arena->rank));
    ShowGrade(arena->point, arena->rank);
}

void PlayerArenaInfoWidget::ShowGrade(std::uint32_t points, std::uint32_t rank) {
    // The grade depends on points and rank together, so both paths pass both. The same grade picks
    // the emblem and the name picture, which keeps them matched.
    const std::uint32_t grade = ArenaTool::GetArenaGrade(points, rank);
    ArenaTool::SetGradeSprite(rankSprite, grade, true);
    rankNameSprite->SetSpriteName(Format("Arena_GradeRankName{0}", grade));
}

void PlayerPvpLeagueInfoWidget::RefreshPlayer() {
    if (!ShowOpen(FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PvpLeague))) {
        return;
    }
    // Ten league points make a star.
    constexpr std::uint32_t kPointsPerStar = 10;
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    // Integer division drops the unfinished star: 37 points make 3 stars.
    ShowRanked(league.GetRankIndex(), league.GetPoint() / kPointsPerStar);
}

// Another player's record counts his stars itself.
void PlayerPvpLeagueInfoWidget::Refresh(const Ref<MSG::MsgProxyPlayerPvpLeagueInfo>& league) {
    // As with the arena, a null record returns before ShowOpen and changes nothing.
    if (league && ShowOpen(league->isSysOpen)) {
        ShowRanked(league->rank, league->star);
    }
}

void PlayerPvpLeagueInfoWidget::ShowRanked(std::uint32_t rank, std::uint32_t totalStar) {
    ShowRank(rank);
    // Hides both pictures for an unranked player and brings them back once there is a rank, so the
    // early return below leaves no old grade in view.
    ShowGradeSprites(rank != 0);
    if (rank == 0) {
        return;
    }
    // The grade follows from the star total, not from the rank. If no grade is found, the pictures
    // are shown as last set.
    if (const Ref<PvpLeagueGradeConfig> grade = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(totalStar)) {
        PvpLeagueTool::SetGradeSprite(rankSprite, grade->Grade);
        PvpLeagueTool::SetGradeNameSprite(rankNameSprite, grade->Grade);
    }
}

}  // namespace wm
