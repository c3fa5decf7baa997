/*
 * Checks the player card, the HUD head that opens it and the window that picks a new head. State
 * comes in as server messages: the fixture sends the VIP level, the player's own data and the
 * team, and the managers keep it for the windows to draw. The tests then read labels, sprites and
 * bars by node path. Another player's card is drawn from a single record instead, and must take
 * nothing from the viewer's own state.
 */
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/sprite.h"
#include "pets/tables/character_config.h"
#include "protocol/activity/vip.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/player_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "social/head/player_head_ui.h"
#include "social/head/select_head_image_ui.h"
#include "social/player/player_info_ui.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

constexpr char kTop[] = "PlayerInfoUI/RightContainer/TopContainer/";
constexpr char kArena[] = "PlayerInfoUI/RightContainer/MiddleContainer/ArenaContainer/";
constexpr char kLeague[] = "PlayerInfoUI/RightContainer/MiddleContainer/PvpLeagueContainer/";

class PlayerCard : public test::SandboxWindowTest {
protected:
    // Both are loaded and listening from the start in the game.
    PlayerCard() {
        // The casts give the list one element type; without them the two window classes could not
        // stand in one braced list.
        for (BaseUI* window : {static_cast<BaseUI*>(&PlayerHeadUI::Instance()),
                               static_cast<BaseUI*>(&SelectHeadImageUI::Instance())}) {
            window->CheckLoadResource();
            window->Init();
        }
    }

    std::string ownName = "Rowan Reed";

    // The VIP level first: the open card redraws on the player's syncs only.
    void SyncPlayer(std::uint32_t level, std::uint64_t exp, std::uint32_t vip) {
        MSG::MsgVipInfoSync vipSync;
        vipSync.vipType = vip;
        Receive(MSG_VIP_INFO_SYNC, vipSync);
        MSG::PlayerSelfInfoSync self;
        self.dbid = 4021;
        self.name = ownName;
        self.roleType = 1;
        self.headImage = 3;
        self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
        MSG::PlayerBaseInfoSync base;
        base.level = level;
        base.exp = exp;
        Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    }

    // Replaces the team with one pet of level 12 per species.
    void SyncTeam(std::initializer_list<std::uint32_t> species) {
        MSG::MsgTeamPetSync team;
        for (const std::uint32_t kind : species) {
            const auto member = MakeRef<MSG::MsgTeamPetInfo>();
            // The count is read before the pet is added, so positions start at 1: for {1, 4},
            // species 1 gets position 1 and species 4 position 2.
            member->posIndex = team.teamPetInfos.Count() + 1;
            member->petInfo = sandbox::MakePet(server, kind, 12);
            // The id comes from the species, 34 for species 4, so a species named twice in one
            // team would give two pets the same id.
            member->petInfo->petObjId = 30 + kind;
            team.teamPetInfos.push_back(member);
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
    }

    // A record unlike the viewer's own in name, level, role, head and VIP level, so that a value
    // taken from the wrong side shows up. The arena is open with no rank set, and the league stays
    // closed until a test opens it.
    static MSG::MsgProxyPlayerInfoRes Stranger() {
        MSG::MsgProxyPlayerInfoRes record;
        record.playerId = 99001;
        record.name = "Juniper";
        record.lv = 14;
        record.roleType = 2;
        record.headImage = 5;
        record.vipType = 9;
        record.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        record.arenaInfo = MakeRef<MSG::MsgProxyPlayerArenaInfo>();
        record.arenaInfo->isSysOpen = true;
        record.pvpLeague = MakeRef<MSG::MsgProxyPlayerPvpLeagueInfo>();
        record.isHaveForeverCard = true;
        return record;
    }

    std::string SpriteOf(const std::string& path) const { return Get<Sprite>(path)->SpriteName(); }
};

using PlayerCardGallery = PlayerCard;

TEST_F(PlayerCard, TheOwnCardShowsTheManagersState) {
    // Taken from the table rather than written as a number, so the test still stands on the last
    // level when the table grows.
    const std::uint32_t top = CharacterConfig::MAX_LV();
    ownName = "Rowan [b]Reed[/b]";
    // No experience at all at the top level: the bar must be full and say "MAX" because of the
    // level, not because of the value.
    SyncPlayer(top, 0, 12);
    SyncTeam({1, 4});
    Show<PlayerInfoUI>();
    EXPECT_EQ(TextOf(Format("{0}NameLabel", kTop)), "Rowan [b]Reed[/b]");
    EXPECT_EQ(TextOf(Format("{0}IDContainer/ValueLabel", kTop)), "4021");
    EXPECT_EQ(TextOf(Format("{0}ConsortiaContainer/ValueLabel", kTop)), "No guild");
    EXPECT_FLOAT_EQ(Get<ProgressBar>(Format("{0}ExpProgressBar", kTop))->Value(), 1);
    EXPECT_EQ(TextOf(Format("{0}ExpProgressBar/Label", kTop)), "MAX");
    // VIP 12 is drawn with one sprite per digit, "HDT_1" and then "HDT_2".
    EXPECT_EQ(SpriteOf(Format("{0}VipSprite/Sprite1", kTop)), "HDT_1");
    EXPECT_EQ(SpriteOf(Format("{0}VipSprite/Sprite2", kTop)), "HDT_2");
    EXPECT_TRUE(IsShown(Format("{0}PlayerTitleWidget/UnWearTitleLabel", kTop)));
    // Without the arena open, only the closed mark stands in its part.
    EXPECT_TRUE(IsShown(Format("{0}NoThingSprite", kArena)));
    EXPECT_FALSE(IsShown(Format("{0}Container", kArena)));
    EXPECT_FALSE(IsShown(Format("{0}VipSprite/GoButton", kTop)));

    // One level below the top the bar counts towards the top row's experience.
    SyncPlayer(top - 1, 30, 7);
    const std::uint32_t needed = CharacterConfigMgr::Instance().GetConfig(top)->Exp;
    EXPECT_EQ(TextOf(Format("{0}ExpProgressBar/Label", kTop)), Format("30/{0}", needed));
    // VIP 7 has one digit, so the second sprite must be emptied; otherwise the 2 left from VIP 12
    // would make it read 72.
    EXPECT_EQ(SpriteOf(Format("{0}VipSprite/Sprite2", kTop)), "");
}

TEST_F(PlayerCard, AnotherPlayersCardReadsOnlyHisRecord) {
    // Level 10 counts towards the experience in the row of level 11, as the own card reads the row
    // of the next level.
    const std::uint32_t toNext = CharacterConfigMgr::Instance().GetConfig(11)->Exp;
    SyncPlayer(10, toNext / 2, 3);
    Show<PlayerInfoUI>();
    // A second container over the window's own nodes: its Refresh with a record draws on the same
    // labels the own card has just filled, so anything left over from the viewer would show.
    PlayerInfoContainer card(PlayerInfoUI::Instance().GetSceneNode());
    MSG::MsgProxyPlayerInfoRes record = Stranger();
    // Forty stars are the fourth grade; the viewer himself has no league points.
    record.pvpLeague->isSysOpen = true;
    record.pvpLeague->rank = 6;
    record.pvpLeague->star = 40;
    card.Refresh(record);
    EXPECT_EQ(SpriteOf(Format("{0}Container/RankSprite", kLeague)), "pvp_arena_rank4");
    EXPECT_EQ(SpriteOf(Format("{0}Container/RankNameSprite", kLeague)), "PvpLeague_RankName4");
    EXPECT_EQ(TextOf(Format("{0}NameLabel", kTop)), "Juniper");
    EXPECT_EQ(TextOf(Format("{0}LvTitleLabel/LvLabel", kTop)), "14");
    // His record tells no experience: the bar stays, with the value it had.
    EXPECT_EQ(TextOf(Format("{0}ExpProgressBar/Label", kTop)), "");
    EXPECT_TRUE(IsShown(Format("{0}ExpProgressBar", kTop)));
    // Both sides use the same whole-number half, so an odd toNext does not upset the comparison:
    // 101 gives 50/101 on each.
    EXPECT_FLOAT_EQ(Get<ProgressBar>(Format("{0}ExpProgressBar", kTop))->Value(),
                    static_cast<float>(toNext / 2) / static_cast<float>(toNext));
    // The record's arena is open but its rank is still 0, which reads as "Not ranked".
    EXPECT_EQ(TextOf(Format("{0}Container/RankTitleLabel/NumberLabel", kArena)), "Not ranked");
    EXPECT_EQ(SpriteOf(Format("{0}VipSprite/Sprite1", kTop)), "HDT_9");
    // The record has the forever card, so that button loses its "no" mark; the other card was
    // never set and keeps it.
    EXPECT_FALSE(IsShown(Format("{0}VipSprite/PerpetualButton/NoSprite", kTop)));
    EXPECT_TRUE(IsShown(Format("{0}VipSprite/EntButton/NoSprite", kTop)));
}

TEST_F(PlayerCard, AnOpenArenaStaysAsItWasUntilItsFirstInfo) {
    // The function has to be open before the card is shown, since the card picks between the
    // arena's container and its closed mark when it draws.
    test::OpenFunctions({eFunctionTokenType::eFTT_ArenaLeague});
    SyncPlayer(10, 0, 0);
    Show<PlayerInfoUI>();
    EXPECT_TRUE(IsShown(Format("{0}Container", kArena)));
    EXPECT_TRUE(IsShown(Format("{0}Container/RankTitleLabel", kArena)));
    // An empty sprite name shows that nothing has been drawn yet: the parts stand as the prefab
    // has them.
    EXPECT_EQ(SpriteOf(Format("{0}Container/RankNameSprite", kArena)), "");

    // Only the points are set. The rank stays 0, so the title gives way to the label for players
    // without a rank, while the points still bring a rank name.
    MSG::MsgArenaInfoSync arena;
    arena.arenaPoint = 300;
    Receive(MSG_ARENA_INFO_SYNC, arena);
    // The arena's own message does not redraw an open card, so the test asks for it.
    PlayerInfoUI::Instance().Refresh();
    EXPECT_FALSE(IsShown(Format("{0}Container/RankTitleLabel", kArena)));
    EXPECT_TRUE(IsShown(Format("{0}Container/NoInRankLabel", kArena)));
    EXPECT_NE(SpriteOf(Format("{0}Container/RankNameSprite", kArena)), "");
}

TEST_F(PlayerCard, TheHudHeadOpensTheCardOnlyWithAPet) {
    SyncPlayer(5, 10, 0);
    Show<PlayerHeadUI>();
    Tap("PlayerHeadUI/Container/HeadButton");
    Settle();
    EXPECT_FALSE(IsShown("PlayerInfoUI"));
    EXPECT_TRUE(Shows("You need your first pet for that."));
    // The tip has to be put away first, so that the second tap on the head is not spent on it.
    Tap("SystemTipsUI/Container/NextButton");
    Settle();
    // One pet in the team is enough to let the same button through.
    SyncTeam({1});
    Tap("PlayerHeadUI/Container/HeadButton");
    Settle();
    EXPECT_TRUE(IsShown("PlayerInfoUI"));
}

TEST_F(PlayerCard, EveryHeadReplyIsASuccessAndTheHudShowsTheHeadWithTheNextPlayerNews) {
    SyncPlayer(5, 10, 0);
    Show<PlayerHeadUI>();
    Show<SelectHeadImageUI>();
    // Head 9 is asked for, the reply below says 7 and the player has 3. With three different
    // numbers the sprite tells which of them was used.
    Tap("SelectHeadImageUI/ImageScrollView/Grid/ImageButton9");
    Tap("SelectHeadImageUI/YesButton");
    Settle();
    // The reply carries no error: even another head than the one asked for is a success.
    MSG::MsgPlayerChangeHeadImageRes reply;
    reply.headImage = 7;
    Receive(MSG_PLAYER_CHANGE_HEADIMAGE_RES, reply);
    Settle();
    EXPECT_TRUE(Shows("Your picture has been changed."));
    EXPECT_EQ(SpriteOf("PlayerHeadUI/Container/HeadSprite"), "role3") << "not redrawn by the reply";

    // This sync sets only the level, so the 7 drawn afterwards can only be the one kept from the
    // reply.
    MSG::PlayerBaseInfoSync base;
    base.level = 5;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    Settle();
    EXPECT_EQ(SpriteOf("PlayerHeadUI/Container/HeadSprite"), "role7");
}

TEST_F(PlayerCardGallery, OwnCard) {
    SyncPlayer(12, 140, 3);
    SyncTeam({1, 4, 7});
    Show<PlayerInfoUI>();
    ShotAtEveryShape("player_card");
}

}  // namespace
}  // namespace wm
