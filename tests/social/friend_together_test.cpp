/*
 * Exercises the panels and windows of two friends' shared training and cultivation, from single
 * panels on small inline layouts up to whole windows opened through their singletons. Player, pet
 * and whisper data come in as protocol messages passed to Receive, and the outcome is read back
 * from the node tree: which nodes are active and what their labels say. The panel cases build a
 * container on a node and call it directly, while the window cases tap through buttons and pickers
 * by path. One case runs panels and columns on null nodes, and the gallery cases at the end take
 * pictures along the way.
 */
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/scene/prefab_xml.h"
#include "items/sample_items.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_cultivation_result_ui.h"
#include "social/friends/friend_cultivation_ui.h"
#include "social/friends/friend_interact_columns.h"
#include "social/friends/friend_train_result_ui.h"
#include "social/friends/friend_train_ui.h"
#include "social/friends/interact_panels.h"
#include "social/friends/interact_state_panels.h"
#include "support/game/window_test.h"
#include "ui/framework/ui_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// The training case stocks two of this item and later expects the label EXP+6666, so a different
// id means checking that text again.
constexpr std::uint32_t kAnyItem = 100320;

// ContentWidget starts inactive and sits beside the Table, not in it, so RowTexts, which walks the
// table's children, does not count it. Both labels have markup off, and the feed case sends a text
// starting with [FF0000] that must come back with its brackets intact.
constexpr std::string_view kWhispers = R"(
    <Node name="Whispers">
      <Button name="ChatButton" size="200 60"/>
      <ScrollView name="ScrollView" size="500 300">
        <Table name="Table"/>
        <Widget name="ContentWidget" size="480 70" active="false">
          <Label name="NameLabel" markup="false" size="460 28"/>
          <Label name="ChatLabel" markup="false" size="460 34"/>
        </Widget>
      </ScrollView>
    </Node>)";

constexpr std::string_view kStateBar = R"(
    <Node name="StateBar">
      <Button name="ReadyButton" size="200 60"/>
      <Button name="GetBackButton" size="200 60"/>
      <Node name="ReadyNowWidget"/>
    </Node>)";

// The root's name is the first part of the path tapped later, Progress/FinishButton, so the two
// must be renamed together.
constexpr std::string_view kProgress = R"(
    <Node name="Progress">
      <ProgressBar name="ProgressBar" size="400 40"/>
      <Button name="FinishButton" size="200 60"/>
    </Node>)";

// GetEggContainer carries no active flag here, so when the egg case finds it hidden, that is the
// container's doing and not the layout's.
constexpr std::string_view kEgg = R"(
    <Node name="Egg">
      <Button name="EggButton" size="120 120"/>
      <Node name="GetEggContainer"/>
    </Node>)";

// Shared by the behaviour cases and, through an alias, by the gallery cases. Its helpers put
// layouts on screen, feed in pets and whispers as messages, and read the feed's rows back.
class FriendTogether : public test::WindowTest {
protected:
    // Hangs the parsed layout under the UI root, so a tap can address it by a path that begins
    // with the layout's own root name.
    Handle<Node> Panel(std::string_view xml) {
        return ParsePrefab(xml)->Instantiate(UIMgr::Instance().UiRoot());
    }

    // Sends a bag message holding this single pet at position 1. Window cases call it before
    // opening the window that offers the pet.
    void StorePet(std::uint64_t id, std::uint32_t species) {
        MSG::MsgBagPetSync storage;
        storage.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
        storage.bagPetInfos.back()->posIndex = 1;
        storage.bagPetInfos.back()->petInfo = MakeRef<MSG::MsgPetInfo>();
        storage.bagPetInfos.back()->petInfo->petObjId = id;
        storage.bagPetInfos.back()->petInfo->petCfgId = species;
        // The window cases pick this pet by tapping the text Lv7, so the level and that text have
        // to change together.
        storage.bagPetInfos.back()->petInfo->level = 7;
        Receive(MSG_PET_BAG_INFO_SYNC, storage);
    }

    // Works in both directions: pass Self() as from for a whisper the player sent, or as to for
    // one received. Each call delivers one message with one whisper in it.
    void Whisper(std::string id, std::uint64_t from, std::uint64_t to, std::string text) {
        MSG::MsgTalkMsgSync sync;
        sync.msgContents.push_back(MakeRef<MSG::MsgTalkContent>());
        MSG::MsgTalkContent& talk = *sync.msgContents.back();
        talk.chatId = std::move(id);
        talk.type = eCCT_Whipser;
        talk.chatTalkType = eCTT_Txt;
        // The time is the same for each whisper, so it cannot tell two of them apart; the id and
        // the order of arrival can.
        talk.time = 100;
        talk.talkContent = std::move(text);
        talk.srcPlayerInfo = MakeRef<MSG::MsgTalkPlayerInfo>();
        talk.srcPlayerInfo->playerId = from;
        talk.srcPlayerInfo->playerName = from == Self() ? "Me" : "Friend " + std::to_string(from);
        talk.targetPlayerId = to;
        talk.targetPlayerInfo = MakeRef<MSG::MsgTalkPlayerInfo>();
        talk.targetPlayerInfo->playerId = to;
        Receive(MSG_TALK_MSG_SYNC, sync);
    }

    static std::uint64_t Self() { return PlayerMgr::Instance().GetDBID(); }

    /// The texts of the active rows below a table, in no particular order.
    static List<std::string> RowTexts(const Handle<Node>& table) {
        List<std::string> texts;
        for (const Handle<Node>& row : table->Children()) {
            // Rows that are switched off are passed over before their label is read, so leftover
            // rows do not count as shown.
            if (row->ActiveSelf()) {
                texts.push_back(row->Get<Label>("ChatLabel")->Text());
            }
        }
        // Sorting makes the comparison independent of row order, but expected lists must then be
        // written in sorted order too: "By the mill?" comes before "[FF0000]On my way" because B
        // has a lower character code than the bracket.
        texts.Sort();
        return texts;
    }
};

// Follows one feed through five whispers. Two arrive before a partner is chosen, and Refresh has
// to find them afterwards; the other three test whose news the feed takes up after the partner
// changes and after it closes.
TEST_F(FriendTogether, TheWhisperFeedShowsOnlyItsPartnerAndFollowsOnlyHim) {
    constexpr std::uint64_t kIvy = 501;
    constexpr std::uint64_t kOak = 502;
    const Handle<Node> node = Panel(kWhispers);
    const Handle<Node> table = node->Find("ScrollView/Table");
    InteractChatInfoContainer feed(node);
    // The feed is opened before any whisper arrives. OnPreClose near the end is the counterpart,
    // after which w5 must leave the rows alone.
    feed.OnPreOpen();
    Whisper("w1", kIvy, Self(), "By the mill?");
    // The player's own whisper belongs to the conversation as well, matched by its target instead
    // of its sender.
    Whisper("w2", Self(), kIvy, "[FF0000]On my way");
    feed.Refresh(kIvy);
    EXPECT_EQ(RowTexts(table), (List<std::string>{"By the mill?", "[FF0000]On my way"}));

    // A partner without whispers leaves the rows as they are.
    feed.Refresh(kOak);
    EXPECT_EQ(RowTexts(table), (List<std::string>{"By the mill?", "[FF0000]On my way"}));
    // Ivy's rows are still on display, but Refresh has already made Oak the partner, so what is
    // shown does not decide who is followed.
    Whisper("w3", kIvy, Self(), "Still there?");
    EXPECT_EQ(RowTexts(table), (List<std::string>{"By the mill?", "[FF0000]On my way"}))
        << "another partner's whisper leaves the feed";
    // The partner's whisper also scrolls the feed back to its start.
    const Handle<ScrollView> view = node->Get<ScrollView>("ScrollView");
    // Taken before the feed is moved, so the later comparison needs no fixed coordinates. Without
    // the move by 40 it would hold even if the feed never scrolled back.
    const Vec3 home = view->GetNode()->LocalPosition();
    view->MoveRelative({0, 40});
    Whisper("w4", kOak, Self(), "Hello!");
    // Oak's first whisper replaces both of Ivy's rows instead of joining them.
    EXPECT_EQ(RowTexts(table), (List<std::string>{"Hello!"}));
    EXPECT_EQ(view->GetNode()->LocalPosition(), home);

    feed.OnPreClose();
    Whisper("w5", kOak, Self(), "Bye!");
    EXPECT_EQ(RowTexts(table), (List<std::string>{"Hello!"})) << "closed, it follows nothing";
}

// The bar has two layers of visibility: the state picks one of three children, while the root is
// hidden by the empty state and brought back by SetVisable.
TEST_F(FriendTogether, AStateBarShowsOneChildAndNoStateHidesItUntilShownAgain) {
    const Handle<Node> bar = Panel(kStateBar);
    InteractStateInfoContainer state(bar, nullptr, nullptr);
    struct Case {
        eFriendInteractStateType type;
        const char* shown;  // ready, get back, ready now
    };
    for (const Case& c : {Case{eFriendInteractStateType::eFIST_Ready, "100"},
                          Case{eFriendInteractStateType::eFIST_GetBack, "010"},
                          Case{eFriendInteractStateType::eFIST_ReadyNow, "001"}}) {
        state.Refresh(c.type);
        std::string shown;
        // The order of names must match the digits in the table. For eFIST_GetBack the loop
        // appends 0, 1, 0 and gets 010, so a single comparison also proves that the other two
        // children are off.
        for (const char* child : {"ReadyButton", "GetBackButton", "ReadyNowWidget"}) {
            shown += bar->Find(child)->ActiveSelf() ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type);
        EXPECT_TRUE(bar->ActiveSelf());
    }
    state.Refresh(eFriendInteractStateType::eFIST_NONE);
    EXPECT_FALSE(bar->ActiveSelf());
    // The root is already hidden at this point, unlike in the loop above, where each state was set
    // on a visible bar.
    state.Refresh(eFriendInteractStateType::eFIST_Ready);
    EXPECT_FALSE(bar->ActiveSelf()) << "a state alone does not bring the bar back";
    state.SetVisable(true);
    EXPECT_TRUE(bar->ActiveSelf());
}

TEST_F(FriendTogether, TheFinishButtonShowsOnlyOnceTheBarIsFull) {
    const Handle<Node> node = Panel(kProgress);
    int finished = 0;
    InteractProgressInfoContainer progress(node, [&] { ++finished; });
    // 0.999 checks that a nearly full bar is not rounded up to full. The value 1.0 has to stay
    // last, because it leaves the button on display for the tap below.
    for (const auto& [value, shown] :
         {std::pair{0.0F, false}, std::pair{0.999F, false}, std::pair{1.0F, true}}) {
        progress.SetProgress(value);
        EXPECT_EQ(node->Find("FinishButton")->ActiveSelf(), shown) << value;
        EXPECT_FLOAT_EQ(node->Get<ProgressBar>("ProgressBar")->Value(), value);
    }
    Settle();
    Tap("Progress/FinishButton");
    EXPECT_EQ(finished, 1);
}

TEST_F(FriendTogether, TheEggIsTakenOnlyOnceMarkedReady) {
    const Handle<Node> node = Panel(kEgg);
    int taken = 0;
    InteractEggInfoContainer egg(node, [&] { ++taken; });
    Settle();
    EXPECT_FALSE(node->Find("GetEggContainer")->ActiveSelf());
    // This early tap must be dropped, not remembered: after SetIsFinish one more tap brings the
    // count to exactly 1, where a stored one would make it 2.
    Tap("Egg/EggButton");
    EXPECT_EQ(taken, 0);
    egg.SetIsFinish(true);
    Tap("Egg/EggButton");
    EXPECT_EQ(taken, 1);
}

// Runs one whole visit to the training window: empty, with a pet, with an item's gain floating,
// then closed and opened again.
TEST_F(FriendTogether, TrainingOpensEmptyAndAPickedPetOrItemShowsOverTheFirstDexIcon) {
    // The pet and the item are in place before the window opens, so both pickers have something to
    // offer.
    StorePet(31, 16);
    test::SyncItems({{kAnyItem, 2}});
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    constexpr char kLeftPet[] = "FriendTrainUI/LeftContainer/PetInfoContainer/";
    constexpr char kRightPet[] = "FriendTrainUI/RightContainer/PetInfoContainer/";
    constexpr char kDex[] = "FriendTrainUI/MiddleContainer/PetDexInfoContainer/";
    EXPECT_TRUE(IsShown(std::string(kLeftPet) + "AddPetButton"));
    // With no friend present, the right side offers neither a pet nor a way to add one, just the
    // invitation.
    EXPECT_FALSE(IsShown(std::string(kRightPet) + "AddPetButton"));
    EXPECT_FALSE(IsShown(std::string(kRightPet) + "PetButton"));
    EXPECT_TRUE(IsShown("FriendTrainUI/RightContainer/PlayerInfoContainer/InviteButton"));
    EXPECT_FALSE(IsShown(std::string(kDex) + "PetDexSprite1"));
    EXPECT_FALSE(IsShown("FriendTrainUI/ProgressInfoContainer/FinishButton"));

    // Picking takes three steps: this button opens the bag picker, a tap on the level text selects
    // the pet, and OKButton hands it back to the window.
    Tap(std::string(kLeftPet) + "AddPetButton");
    Settle();
    TapText("Lv7");
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    EXPECT_TRUE(IsShown(std::string(kLeftPet) + "PetButton"));
    EXPECT_TRUE(IsShown(std::string(kDex) + "PetDexSprite1"));
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/StateInfoContainer/ReadyNowWidget"))
        << "a picked pet sets no state";

    Tap("FriendTrainUI/LeftContainer/OpetionInfoContainer/ItemButton");
    Settle();
    // Taps each active cell of the grid instead of relying on a fixed cell position; inactive
    // cells are skipped.
    for (const Handle<Node>& cell : Find("SelectItemUI/TopContainer/Scroll View/Grid")->Children()) {
        if (cell->ActiveSelf()) {
            Tap(cell->Find("RwdItemWidget"));
        }
    }
    Tap("SelectItemUI/ConfirmButton");
    // Checked straight after confirming, with no Settle between, because the label is short-lived
    // and is expected to be gone after RunFor(2).
    EXPECT_TRUE(IsShown(std::string(kDex) + "PetDexExpLabel1"));
    EXPECT_EQ(TextOf(std::string(kDex) + "PetDexExpLabel1"), "EXP+6666");
    RunFor(2);
    EXPECT_FALSE(IsShown(std::string(kDex) + "PetDexExpLabel1")) << "the gain fades once it has floated up";

    // The same singleton is closed and reopened, so a pet left over from the first visit would
    // show up here.
    FriendTrainUI::Instance().SetVisible(false);
    Settle();
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    EXPECT_TRUE(IsShown(std::string(kLeftPet) + "AddPetButton")) << "each opening starts without a pet";
    EXPECT_FALSE(IsShown(std::string(kDex) + "PetDexSprite1"));
}

// Lines fill from the top in the order of the calls, and the whole panel is read as one string
// with a character or dash per line.
TEST_F(FriendTogether, FriendValueNewsFillsFourLinesUntilCleared) {
    const Handle<Node> node = Panel(R"(
        <Node name="News">
          <ScrollView name="ScrollView" size="400 200">
            <Table name="Table">
              <Node name="ContentWidget1"><Label name="NoticeLabel" size="400 30"/></Node>
              <Node name="ContentWidget2"><Label name="NoticeLabel" size="400 30"/></Node>
              <Node name="ContentWidget3"><Label name="NoticeLabel" size="400 30"/></Node>
              <Node name="ContentWidget4"><Label name="NoticeLabel" size="400 30"/></Node>
            </Table>
          </ScrollView>
        </Node>)");
    InteractFriendValueContainer news(node);
    const auto Shown = [&node] {
        std::string lines;
        // Rows are numbered from 1 in the layout, so the count runs up to and including
        // kLineCount.
        for (int line = 1; line <= InteractFriendValueContainer::kLineCount; ++line) {
            const Handle<Node> row = node->Find(Format("ScrollView/Table/ContentWidget{0}", line));
            // A hidden row reads as a dash, which tells it from a visible row with an empty text,
            // as that would add nothing to the string.
            lines += row->ActiveSelf() ? row->Get<Label>("NoticeLabel")->Text() : std::string("-");
        }
        return lines;
    };
    EXPECT_EQ(Shown(), "----");
    for (const char* text : {"a", "", "c", "d", "e"}) {
        news.Add(text);
    }
    EXPECT_EQ(Shown(), "a-cd") << "an empty text keeps its place and a fifth changes nothing";
    news.Clear();
    news.Add("f");
    EXPECT_EQ(Shown(), "f---");
}

// A layout that leaves a part out leaves its panel, or a whole column, with nothing to do.
TEST_F(FriendTogether, PanelsAndColumnsOnNoNodeDoNothing) {
    using enum eFriendInteractStateType;
    // Nothing is expected by value from here on; the case passes if each call copes with a null
    // node and null callbacks.
    InteractPlayerInfoContainer card(nullptr, nullptr);
    card.RefreshEmpty();
    card.RefreshSelfInfo();
    card.RefreshFriendInfo(1, "Ivy", 3, 12);
    InteractPetInfoContainer pet(nullptr, nullptr);
    pet.Refresh(false, true, 16);
    InteractStateInfoContainer state(nullptr, nullptr, nullptr);
    state.Refresh(eFIST_Ready);
    state.Refresh(eFIST_NONE);
    state.SetVisable(true);
    InteractOpetionInfoContainer actions(nullptr, nullptr, nullptr);
    actions.OnPreOpen();
    // The time lies ahead of the server clock, so the countdown is still running when the second
    // tick below reaches it.
    actions.setEncourageLeftTime(ServerTimeMgr::Instance().GetServerTimestamp() + 5);
    actions.OnTimeEvent(eTimeEventType::eTET_Second);
    actions.OnPreClose();
    InteractPetDexInfoContainer dex(nullptr);
    dex.OnPreOpen();
    dex.SetPetDex1Info(16);
    dex.SetPetDex2Exp(40);
    dex.SetVisablePetDex1(true);
    InteractEggInfoContainer egg(nullptr, nullptr);
    egg.SetIsFinish(true);
    InteractProgressInfoContainer progress(nullptr, nullptr);
    progress.SetProgress(1);
    InteractFriendValueContainer news(nullptr);
    news.Add("a");
    news.Clear();
    InteractChatInfoContainer feed(nullptr);
    feed.OnPreOpen();
    // Arrives while the feed is open, so the message handler is exercised without a node as well
    // as the direct calls.
    Whisper("w1", 501, Self(), "Hello?");
    feed.Refresh(501);
    feed.OnPreClose();
    InteractSystemInfoContainer system(nullptr);

    // The columns get the same treatment, with their setters called between opening and closing
    // where they have both.
    FriendTrainLeftContainer left(nullptr, nullptr, nullptr);
    left.OnPreOpen();
    left.SetPetId(16);
    left.SetState(eFIST_GetBack);
    left.SetEncourageLeftTime(9);
    left.SetVisable(true);
    left.OnPreClose();
    FriendTrainMiddleContainer middle(nullptr);
    middle.OnPreOpen();
    middle.SetPetDex1Info(16);
    middle.SetAddExpPetDex1(6666);
    middle.SetProgressValue(0.5F);
    middle.SetChatUserId(501);
    middle.OnPreClose();
    FriendCultivationMiddleContainer eggs(nullptr);
    eggs.SetIsFinishEgg(true);
    FriendInteractRightContainer right(nullptr, "FriendTrainRightContainer_0");
    right.OnPreOpen();
    right.setPlayerInfo(1, "Ivy", 3, 12);
    right.SetPetId(16);
    right.SetState(eFIST_ReadyNow);
    right.AddFriendValue("closer");
    right.SetVisable(false);
}

using FriendTogetherGallery = FriendTogether;

// The alias gives the picture cases a suite name of their own, so they can be filtered separately
// while using the same fixture.
TEST_F(FriendTogetherGallery, ThePetInPlace) {
    MSG::PlayerSelfInfoSync self;
    self.name = "Rowan Reed";
    self.roleType = 1;
    // Name and role travel in one message and the level in another, so both are sent before the
    // window is first opened.
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    MSG::PlayerBaseInfoSync base;
    base.level = 24;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    StorePet(31, 16);
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    Shot("friend_train_empty");
    Tap("FriendTrainUI/LeftContainer/PetInfoContainer/AddPetButton");
    Settle();
    TapText("Lv7");
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    ShotAtEveryShape("friend_train_ready");
    // The training window is closed before the cultivation window opens, which keeps it out of the
    // next pictures.
    FriendTrainUI::Instance().SetVisible(false);
    Settle();
    Show<FriendCultivationUI>();
    ShotAtEveryShape("friend_cultivation_pet");
}

// Both result windows are opened without a training or cultivation run before them, and each must
// close through its own NextButton.
TEST_F(FriendTogetherGallery, TheResultsCloseOnNext) {
    Show<FriendTrainResultUI>();
    ShotAtEveryShape("friend_train_result");
    Tap("FriendTrainResultUI/NextButton");
    Settle();
    EXPECT_FALSE(FriendTrainResultUI::Instance().IsVisible());
    Show<FriendCultivationResultUI>();
    ShotAtEveryShape("friend_cultivation_result");
    Tap("FriendCultivationResultUI/NextButton");
    Settle();
    EXPECT_FALSE(FriendCultivationResultUI::Instance().IsVisible());
}

}  // namespace
}  // namespace wm
