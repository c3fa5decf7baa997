#include <optional>

#include "battle/team/team_pet_container.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/player_info.pb.h"
#include "quests/functions/function_token_type.h"
#include "sandbox/features/pet_rules.h"
#include "social/player/proxy_player_pet_ui.h"
#include "social/player/proxy_player_windows.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "ui/hud/icons/main_icon_ui.h"

namespace wm {
namespace {

class OtherPlayer : public test::SandboxWindowTest {
protected:
    // All three listen from the start in the game.
    OtherPlayer() {
        for (BaseUI* window : {static_cast<BaseUI*>(&ProxyPlayerHeadUI::Instance()),
                               static_cast<BaseUI*>(&ProxyPlayerNewInfoUI::Instance()),
                               static_cast<BaseUI*>(&ProxyPlayerPetUI::Instance())}) {
            window->CheckLoadResource();
            window->Init();
        }
    }

    std::string name = "Marisol Greenbough of the Far Orchard";
    std::optional<std::uint32_t> arenaRank;

    void ReceiveDetails(std::uint64_t playerId, std::uint32_t reqType,
                        std::initializer_list<std::uint32_t> species) {
        MSG::MsgProxyPlayerInfoRes reply;
        reply.reqType = reqType;
        reply.playerId = playerId;
        reply.name = name;
        reply.lv = 21;
        reply.headImage = 2;
        reply.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        reply.arenaInfo = MakeRef<MSG::MsgProxyPlayerArenaInfo>();
        if (arenaRank) {
            reply.arenaInfo->isSysOpen = true;
            reply.arenaInfo->rank = *arenaRank;
            reply.arenaInfo->point = 1200;
        }
        reply.pvpLeague = MakeRef<MSG::MsgProxyPlayerPvpLeagueInfo>();
        reply.personalNote = "Out for a stroll.";
        reply.petDexNumber = 23;
        for (const std::uint32_t kind : species) {
            reply.teamPetInfos.push_back(sandbox::MakePet(server, kind, 18));
        }
        Receive(MSG_PROXYPLAYER_INFO_RES, reply);
        Settle();
    }

    static Vec3 ButtonAt(std::string_view name) {
        return ProxyPlayerHeadUI::Instance().GetSceneNode()->Find(name)->LocalPosition();
    }
};

// The panel is a pop-up over the HUD: its close button takes its own taps, even where a HUD button lies
// beneath it and the HUD opened after it.
TEST_F(OtherPlayer, ThePanelTakesTheTapsOverTheHud) {
    test::OpenFunctions({eFunctionTokenType::eFTT_ArenaLeague, eFunctionTokenType::eFTT_Friend,
                         eFunctionTokenType::eFTT_DailyQuest, eFunctionTokenType::eFTT_FightNpc});
    MainIconUI::Instance().SetVisible(true);
    Settle();
    ProxyPlayerHeadUI::Instance().SetVisible(true);
    Settle();
    // A full-screen window came and went, and the HUD showed again.
    MainIconUI::Instance().SetVisible(false);
    Settle();
    MainIconUI::Instance().SetVisible(true);
    Settle();
    // The close button's lower edge lies over the League button with every menu button shown.
    constexpr float kLowerEdge = 24;
    TapAt(TouchPoint("ProxyPlayerHeadUI/BgContainer/BlurButton") - Vec2(0, kLowerEdge));
    Settle();
    EXPECT_FALSE(ProxyPlayerHeadUI::Instance().IsVisible());
    EXPECT_FALSE(IsShown("LeagueEnterUI"));
}

using OtherPlayerGallery = OtherPlayer;

TEST_F(OtherPlayer, TheHeadPanelLinesUpTheButtonsOfOpenFunctions) {
    test::OpenFunctions({eFunctionTokenType::eFTT_InvitePvp});
    EXPECT_FALSE(IsShown("ProxyPlayerHeadUI/FriendButton"));
    EXPECT_EQ(ButtonAt("ExpandContainer/FightButton").x, -200);
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend, eFunctionTokenType::eFTT_InvitePvp});
    EXPECT_EQ(ButtonAt("ExpandContainer/FriendButton").x, -200);
    EXPECT_EQ(ButtonAt("ExpandContainer/FightButton").x, -50);
}

TEST_F(OtherPlayer, EitherKindOfDetailsOpensTheCardAndAStrangerIsNeitherBlockedNorWhispered) {
    name = "Marisol [b]Greenbough[/b] of the Far Orchard";
    ReceiveDetails(900000002, 3, {});
    EXPECT_FALSE(ProxyPlayerNewInfoUI::Instance().IsVisible());
    ReceiveDetails(900000002, 2, {4, 7});
    ASSERT_TRUE(ProxyPlayerNewInfoUI::Instance().IsVisible());
    // The name is shown as written, markup and all.
    EXPECT_TRUE(Shows("Marisol [b]Greenbough[/b]"));

    Tap("ProxyPlayerNewInfoUI/ButtonContainer/AddBlackListButton");
    Tap("ProxyPlayerNewInfoUI/ButtonContainer/PrivateChatButton");
    Settle();
    RunFor(0.5F);
    EXPECT_TRUE(Shows("You can only whisper to friends."));
    RunFor(3);
    Tap("ProxyPlayerNewInfoUI/ButtonContainer/AddFriendButton");
    Settle();
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Your friend request is on its way."));
}

// Another player's arena box says his rank, or "Not ranked", once: nothing else lies over the rank.
TEST_F(OtherPlayer, TheArenaBoxShowsTheRankOrNotRankedOnce) {
    constexpr char kNumber[] = "ArenaContainer/Container/RankTitleLabel/NumberLabel";
    constexpr char kNotRanked[] = "ArenaContainer/Container/NoInRankLabel";
    const struct {
        std::uint32_t rank;
        const char* shown;
    } cases[] = {{1, "1"}, {0, "Not ranked"}};
    for (const auto& shown : cases) {
        arenaRank = shown.rank;
        ReceiveDetails(900000002, 2, {4});
        ASSERT_TRUE(ProxyPlayerNewInfoUI::Instance().IsVisible());
        EXPECT_EQ(TextOf(kNumber), shown.shown);
        EXPECT_FALSE(IsShown(kNotRanked)) << "rank " << shown.rank;
    }
}

// Another player's reply replaces the row only: the pages keep the pet chosen until a cell is touched.
TEST_F(OtherPlayer, ThePetsWindowFollowsItsSlotAndKeepsItsPetOverAnotherReply) {
    ReceiveDetails(900000001, 1, {4, 7, 10});
    ProxyPlayerPetUI& pets = ProxyPlayerPetUI::Instance();
    pets.SelectTeamPetInfo(0);
    pets.SelectTeamPetInfo(4);
    EXPECT_EQ(pets.GetCurrentPetIndex(), 0U);
    pets.ShowPet(3);
    Settle();
    EXPECT_EQ(pets.GetCurrentPetIndex(), 3U);
    EXPECT_EQ(pets.GetTeamPetContainer()->GetSelectIndex(), 3);
    EXPECT_TRUE(IsShown("ProxyPlayerPetUI/PetContainer/PetInfoContainer"));

    ReceiveDetails(900000003, 1, {13});
    EXPECT_EQ(pets.GetCurrentPetIndex(), 3U);
    ASSERT_TRUE(pets.GetCurrenctPetInfo());
    EXPECT_EQ(pets.GetCurrenctPetInfo()->petCfgId, 10U);
    pets.SelectTeamPetInfo(2);
    EXPECT_EQ(pets.GetCurrentPetIndex(), 3U) << "the new team has one pet";

    // A tab without a page of its own marks itself and leaves the page shown.
    ProxyPlayerNewInfoUI::Instance().SetVisible(false);
    Settle();
    Tap("ProxyPlayerPetUI/TabContainer/TabButton2");
    EXPECT_TRUE(IsShown("ProxyPlayerPetUI/PetContainer/SkillContainer"));
    Tap("ProxyPlayerPetUI/TabContainer/TabButton4");
    EXPECT_TRUE(IsShown("ProxyPlayerPetUI/PetContainer/SkillContainer"));
    EXPECT_FALSE(IsShown("ProxyPlayerPetUI/PetContainer/PetInfoContainer"));
    pets.SetVisible(false);
    Settle();

    // Every opening starts on the base page, whatever tab was asked for.
    pets.ShowUIByTabType(ePetUITabType::ePUITT_Skill);
    Settle();
    EXPECT_TRUE(IsShown("ProxyPlayerPetUI/PetContainer/PetInfoContainer"));
    EXPECT_FALSE(IsShown("ProxyPlayerPetUI/PetContainer/SkillContainer"));
    EXPECT_EQ(pets.GetCurrentPetIndex(), 0U);
}

TEST_F(OtherPlayerGallery, Windows) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend, eFunctionTokenType::eFTT_InvitePvp});
    ProxyPlayerHeadUI::Instance().SetVisible(true);
    Settle();
    ShotAtEveryShape("proxy_player_head");
    ProxyPlayerHeadUI::Instance().SetVisible(false);
    ReceiveDetails(900000002, 1, {4, 7, 10});
    ShotAtEveryShape("proxy_player_card");
    ProxyPlayerNewInfoUI::Instance().SetVisible(false);
    ProxyPlayerPetUI::Instance().ShowPet(1);
    Settle();
    ShotAtEveryShape("proxy_player_pets");
}

}  // namespace
}  // namespace wm
