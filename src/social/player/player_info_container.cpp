/*
 * Fills a player's card from one of two sources: RefreshPlayer reads the local managers, Refresh
 * reads a server record. Both push the same set of values into the same part widgets, and this
 * class itself draws the note, the VIP digits, the privilege marks and the guild name. The pet
 * team travels as a shared list that the main part keeps for its preview and its clicks. A field
 * added to the card therefore needs a source in both methods.
 */
#include "social/player/player_info_container.h"

#include "activities/charge/month_card_mgr.h"
#include "activities/vip/vip_mgr.h"
#include "activities/welfare/growth_fund_mgr.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/world/player_info.pb.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "social/player/player_card_tool.h"
#include "social/settings/setting_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kVip = "RightContainer/TopContainer/VipSprite/";

Handle<Node> GreyMark(const Handle<Node>& root, std::string_view button) {
    // Find is used from the root because the marks are set up in the constructor's initialiser
    // list from the same path prefix as the VIP digits.
    return root->Find(Format("{0}{1}/NoSprite", kVip, button));
}

Ref<PlayerMainInfoContainer::PetList> OwnTeam() {
    auto team = MakeRef<PlayerMainInfoContainer::PetList>();
    // The slot numbers are dropped and the pets kept in iteration order. The main part later
    // treats the list position as the slot, element 0 being slot 1.
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        team->push_back(pet);
    }
    return team;
}

Ref<PlayerMainInfoContainer::PetList> TeamOf(const MSG::MsgProxyPlayerInfoRes& record) {
    // Builds a list of the card's own, since the main part holds on to it after the call while the
    // record is only borrowed.
    return MakeRef<PlayerMainInfoContainer::PetList>(record.teamPetInfos);
}

// The record's team is summed pet by pet: 300 and 450 give 750, and an empty team gives 0. The own
// player's total comes from PetMgr instead.
std::uint32_t FightPowerOf(const PlayerMainInfoContainer::PetList& team) {
    std::uint32_t power = 0;
    for (const Ref<MSG::MsgPetInfo>& pet : team) {
        power += PetMath::GetPetFightPower(pet);
    }
    return power;
}

}  // namespace

// The root is copied into UIView rather than moved, because later initialisers still read it. The
// base is built first, which is what lets the members call BindNode and Bind.
PlayerInfoContainer::PlayerInfoContainer(Handle<Node> root)
    : UIView(root),
      mainInfoContainer(BindNode("LeftContainer")),
      baseInfoWidget(BindNode("RightContainer/TopContainer")),
      arenaInfoWidget(BindNode("RightContainer/MiddleContainer/ArenaContainer")),
      leagueInfoWidget(BindNode("RightContainer/MiddleContainer/PvpLeagueContainer")),
      descLabel(root->Get<Label>("RightContainer/DownContainer/DescLabel")),
      consortiaNameLabel(Bind<Label>("RightContainer/TopContainer/ConsortiaContainer/ValueLabel")),
      vipNumSprite1(Bind<Sprite>(Format("{0}Sprite1", kVip))),
      vipNumSprite2(Bind<Sprite>(Format("{0}Sprite2", kVip))),
      grayMonthCardSprite(GreyMark(root, "EntButton")),
      grayGoodMonthCardSprite(GreyMark(root, "HonorableButton")),
      grayForeverCardSprite(GreyMark(root, "PerpetualButton")),
      grayGrowFundingSprite(GreyMark(root, "FundEntButton")),
      grayTongXingZhengSprite(GreyMark(root, "GoButton")) {}

// Open and close are passed to the main part alone, as it holds the model preview.
void PlayerInfoContainer::OnPreOpen() {
    mainInfoContainer.OnPreOpen();
}

void PlayerInfoContainer::OnPreClose() {
    mainInfoContainer.OnPreClose();
}

// Resets the main part and the note only. Names, ranks, VIP digits and privilege marks stay until
// the next refresh writes them.
void PlayerInfoContainer::Clear() {
    mainInfoContainer.Clear();
    ShowNote({});
}

void PlayerInfoContainer::RefreshPlayer() {
    // SetPlayerAndPetTeam returns early without an avatar, so clearing first keeps an earlier
    // player's model and team from staying behind in that case.
    Clear();
    mainInfoContainer.SetFightPower(PetMgr::Instance().GetFightPower());
    mainInfoContainer.SetPlayerAndPetTeam(static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleType()),
                                          StylishWearMgr::Instance().GetAvatarInfoCopy(), OwnTeam());
    mainInfoContainer.SetPetDexNumber(
        static_cast<std::uint32_t>(PetDexMgr::Instance().GetCatchedPetDexCnt()));
    baseInfoWidget.RefreshPlayer();
    arenaInfoWidget.RefreshPlayer();
    leagueInfoWidget.RefreshPlayer();
    ShowNote(SettingMgr::Instance().GetPersonalNote());
    PlayerCardTool::ShowVipDigits(vipNumSprite1, vipNumSprite2, VipMgr::Instance().GetCurVipType());
    const MonthCardMgr& cards = MonthCardMgr::Instance();
    // The values must follow the field order of Privileges. All four are bool, so a swapped pair
    // would compile and grey out the wrong badge.
    ShowPrivileges({cards.IsHaveMonthCard(MonthCardMgr::kMonthCardType),
                    cards.IsHaveMonthCard(MonthCardMgr::kGoodMonthCardType), cards.IsHaveForeverCard(),
                    GrowthFundMgr::Instance().IsBuyed()});
    consortiaNameLabel->SetText(PlayerCardTool::OwnGuildName());
}

void PlayerInfoContainer::Refresh(const MSG::MsgProxyPlayerInfoRes& record) {
    // One list serves both the power sum and the preview, so the two agree on the team.
    const Ref<PlayerMainInfoContainer::PetList> team = TeamOf(record);
    mainInfoContainer.SetFightPower(FightPowerOf(*team));
    mainInfoContainer.SetPlayerAndPetTeam(record.roleType, record.avatarInfo, team);
    mainInfoContainer.SetPetDexNumber(record.petDexNumber);
    baseInfoWidget.Refresh(record);
    arenaInfoWidget.Refresh(record.arenaInfo);
    leagueInfoWidget.Refresh(record.pvpLeague);
    ShowNote(record.personalNote);
    PlayerCardTool::ShowVipDigits(vipNumSprite1, vipNumSprite2, record.vipType);
    ShowPrivileges({record.isHaveMonthCard, record.isHaveGoodMonthCard, record.isHaveForeverCard,
                    record.isHaveGrowFunding});
    consortiaNameLabel->SetText(PlayerCardTool::GuildName(record.consortiaName));
}

void PlayerInfoContainer::ShowNote(std::string_view note) {
    // The label is looked up with Get on the root and may be absent from a layout; the note is
    // then skipped.
    if (descLabel) {
        // The note is free text, so it is escaped to keep its characters from being read as label
        // markup.
        descLabel->SetText(Markup::Escape(note));
    }
}

void PlayerInfoContainer::ShowPrivileges(const Privileges& owned) {
    // These nodes mark what is missing, hence the negation: an owned card hides its grey mark.
    grayMonthCardSprite->SetActive(!owned.monthCard);
    grayGoodMonthCardSprite->SetActive(!owned.goodMonthCard);
    grayForeverCardSprite->SetActive(!owned.foreverCard);
    grayGrowFundingSprite->SetActive(!owned.growFunding);
    // The season pass badge is never shown.
    grayTongXingZhengSprite->Parent()->SetActive(false);
}

}  // namespace wm
