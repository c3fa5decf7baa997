/*
 * Checks the window of player titles and the widget that shows a single title. The window tests
 * tap the family buttons and count the active entries of the grid, which shows which family is
 * unfolded; the buttons below an unfolded family move down to make room. The widget test needs no
 * window: it builds the title's slots from XML and reads which one is active. The gallery test
 * sends an outfit first and then takes the pictures.
 */
#include "engine/base/format.h"
#include "engine/scene/prefab_xml.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/roles/new_role.h"
#include "social/player/player_title_info_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr char kGrid[] = "PlayerTitleInfoUI/LeftContainer/TitlesContainer/ScrollView/Grid/";

class PlayerTitles : public test::WindowTest {
protected:
    int ShownEntries() const {
        // kGrid ends in a slash so that entry names can be appended; the node itself is looked up
        // without it.
        const Handle<Node> grid = Find(std::string(kGrid).substr(0, std::string(kGrid).size() - 1));
        int shown = 0;
        for (int child = 0; child < grid->ChildCount(); ++child) {
            // Folded entries stay in the grid and are merely inactive, so ChildCount alone would
            // count them too.
            shown += grid->Child(child)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

using PlayerTitlesGallery = PlayerTitles;

// No message tells the player's titles yet, so none is owned.
TEST_F(PlayerTitles, OneFamilyUnfoldsAtATimeAndAnUnwonTitleExplainsItself) {
    Show<PlayerTitleInfoUI>();
    EXPECT_FALSE(IsShown("PlayerTitleInfoUI/TitlesContainer"));
    EXPECT_FALSE(IsShown("PlayerTitleInfoUI/WearTitleSprite"));
    Tap("PlayerTitleInfoUI/PVPTitleButton");
    Settle();
    EXPECT_EQ(ShownEntries(), 10);
    EXPECT_TRUE(IsShown(Format("{0}TitleValueWidget5/UnHaveTitleSprite", kGrid)));
    // With the PVP family unfolded above it, the Arena button stands at -380. Once the Arena
    // family is the open one, it is back at 170, 550 higher.
    EXPECT_EQ(Find("PlayerTitleInfoUI/ArenaTitleButton")->LocalPosition(), Vec3(-550, -380, 0));

    Tap("PlayerTitleInfoUI/ArenaTitleButton");
    Settle();
    EXPECT_EQ(ShownEntries(), 7);
    EXPECT_EQ(Find("PlayerTitleInfoUI/ArenaTitleButton")->LocalPosition(), Vec3(-550, 170, 0));
    // The first tap leaves no entry, since no title is owned. The second must bring entries back,
    // because entry 103 is tapped next.
    Tap("PlayerTitleInfoUI/HaveButton");
    Settle();
    EXPECT_EQ(ShownEntries(), 0);
    Tap("PlayerTitleInfoUI/HaveButton");
    Settle();
    Tap(Format("{0}TitleValueWidget103/Button", kGrid));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("You have not won this title yet."));
}

TEST(PlayerTitleRow, ShowsOnlyTheSlotOfItsLevel) {
    std::string slots = "<Node>";
    // Eleven slots, 0 to 10, so each string below has eleven marks and the position of the 1 is
    // the slot's number.
    for (int slot = 0; slot <= 10; ++slot) {
        slots += Format("<Node name=\"TitleLevelSprite{0}\"/>", slot);
    }
    const Handle<Node> root = ParsePrefab(slots + "</Node>")->Instantiate();
    PlayerTitleContainer row(root);
    const auto shown = [&] {
        std::string marks;
        for (int slot = 0; slot <= 10; ++slot) {
            marks += root->Find(Format("TitleLevelSprite{0}", slot))->ActiveSelf() ? '1' : '0';
        }
        return marks;
    };
    // Before any Refresh, a new row already shows slot 0.
    EXPECT_EQ(shown(), "10000000000");
    row.Refresh(ePlayerTitleType::ePTT_TitleLevel_10);
    EXPECT_EQ(shown(), "00000000001");
    // Level 101 has no slot in this prefab. Slot 10 from the call before must still go dark, so
    // the row ends up empty instead of keeping an old title.
    row.Refresh(ePlayerTitleType::ePTT_TitleLevel_101);
    EXPECT_EQ(shown(), "00000000000");
}

TEST_F(PlayerTitlesGallery, Window) {
    MSG::MsgWearStylishInfoSync worn;
    worn.avatarInfo =
        MakeRef<MSG::MsgPlayerAvatarInfo>(sandbox::StarterOutfit(ePlayerRoleType::ePST_RoleMale));
    Receive(MSG_WEARSTYLISH_INFO_SYNC, worn);
    Show<PlayerTitleInfoUI>();
    Tap("PlayerTitleInfoUI/PVPTitleButton");
    Settle();
    ShotAtEveryShape("player_titles");
}

}  // namespace
}  // namespace wm
