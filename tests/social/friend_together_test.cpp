#include <map>

#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/scene/prefab_xml.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_cultivation_result_ui.h"
#include "social/friends/friend_cultivation_ui.h"
#include "social/friends/friend_train_result_ui.h"
#include "social/friends/friend_train_ui.h"
#include "social/friends/interact_panels.h"
#include "social/friends/interact_state_panels.h"
#include "support/game/window_test.h"
#include "ui/framework/ui_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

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
      <Label name="EmptyLabel" size="440 60"/>
    </Node>)";

constexpr std::string_view kStateBar = R"(
    <Node name="StateBar">
      <Button name="ReadyButton" size="200 60"/>
      <Button name="GetBackButton" size="200 60"/>
      <Node name="ReadyNowWidget"/>
    </Node>)";

constexpr std::string_view kProgress = R"(
    <Node name="Progress">
      <ProgressBar name="ProgressBar" size="400 40"/>
      <Button name="FinishButton" size="200 60"/>
    </Node>)";

constexpr std::string_view kEgg = R"(
    <Node name="Egg">
      <Button name="EggButton" size="120 120"/>
      <Node name="GetEggContainer"/>
    </Node>)";

class FriendTogether : public test::WindowTest {
protected:
    Handle<Node> Panel(std::string_view xml) {
        return ParsePrefab(xml)->Instantiate(UIMgr::Instance().UiRoot());
    }

    struct News {
        std::string id;
        std::uint32_t stamp;
        bool standing = false;
        std::string text = {};
    };

    void Broadcasts(List<News> news) {
        MSG::MsgBrocastSync sync;
        for (const News& one : news) {
            sync.brocastInfoList.push_back(MakeRef<MSG::MsgBrocastInfo>());
            sync.brocastInfoList.back()->brocastId = one.id;
            sync.brocastInfoList.back()->brocastInfo = one.text.empty() ? "News " + one.id : one.text;
            sync.brocastInfoList.back()->timeStamp = one.stamp;
            sync.brocastInfoList.back()->isReapeat = one.standing;
        }
        Receive(MSG_BROCAST_SYNC, sync);
    }

    void StorePet(std::uint64_t id, std::uint32_t species) {
        MSG::MsgBagPetSync storage;
        storage.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
        storage.bagPetInfos.back()->posIndex = 1;
        storage.bagPetInfos.back()->petInfo = MakeRef<MSG::MsgPetInfo>();
        storage.bagPetInfos.back()->petInfo->petObjId = id;
        storage.bagPetInfos.back()->petInfo->petCfgId = species;
        storage.bagPetInfos.back()->petInfo->level = 7;
        Receive(MSG_PET_BAG_INFO_SYNC, storage);
    }

    void Whisper(std::string id, std::uint64_t from, std::uint64_t to, std::string text) {
        MSG::MsgTalkMsgSync sync;
        sync.msgContents.push_back(MakeRef<MSG::MsgTalkContent>());
        MSG::MsgTalkContent& talk = *sync.msgContents.back();
        talk.chatId = std::move(id);
        talk.type = eCCT_Whipser;
        talk.chatTalkType = eCTT_Txt;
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
            if (row->ActiveSelf()) {
                texts.push_back(row->Get<Label>("ChatLabel")->Text());
            }
        }
        texts.Sort();
        return texts;
    }

    /// The rows of the news feed, in the table's order of names, which is the order shown.
    List<std::string> FeedLines(std::string_view window) {
        std::map<std::string, std::string> byName;
        const Handle<Node> table =
            Find(std::string(window) + "/MiddleContainer/SystemInfoContainer/ScrollView/Table");
        for (const Handle<Node>& row : table->Children()) {
            if (row->ActiveSelf()) {
                byName[row->Name()] = TextOf(row->Find("ChatLabel"));
            }
        }
        List<std::string> lines;
        for (const auto& [name, text] : byName) {
            lines.push_back(text);
        }
        return lines;
    }
};

TEST_F(FriendTogether, TheWhisperFeedShowsOnlyItsPartnerAndFollowsOnlyHim) {
    constexpr std::uint64_t kIvy = 501;
    constexpr std::uint64_t kOak = 502;
    const Handle<Node> node = Panel(kWhispers);
    const Handle<Node> table = node->Find("ScrollView/Table");
    InteractChatInfoContainer feed(node);
    feed.OnPreOpen();
    Whisper("w1", kIvy, Self(), "By the mill?");
    Whisper("w2", Self(), kIvy, "[FF0000]On my way");
    feed.Refresh(kIvy);
    EXPECT_EQ(RowTexts(table), (List<std::string>{"By the mill?", "[FF0000]On my way"}));
    EXPECT_FALSE(node->Find("EmptyLabel")->ActiveSelf());

    // A partner without whispers must not show the last one's.
    feed.Refresh(kOak);
    EXPECT_TRUE(RowTexts(table).empty());
    EXPECT_TRUE(node->Find("EmptyLabel")->ActiveSelf());
    Whisper("w3", kIvy, Self(), "Still there?");
    EXPECT_TRUE(RowTexts(table).empty()) << "another partner's whisper leaves the feed";
    Whisper("w4", kOak, Self(), "Hello!");
    EXPECT_EQ(RowTexts(table), (List<std::string>{"Hello!"}));

    feed.OnPreClose();
    Whisper("w5", kOak, Self(), "Bye!");
    EXPECT_EQ(RowTexts(table), (List<std::string>{"Hello!"})) << "closed, it follows nothing";
}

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
        for (const char* child : {"ReadyButton", "GetBackButton", "ReadyNowWidget"}) {
            shown += bar->Find(child)->ActiveSelf() ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type);
        EXPECT_TRUE(bar->ActiveSelf());
    }
    state.Refresh(eFriendInteractStateType::eFIST_NONE);
    EXPECT_FALSE(bar->ActiveSelf());
    state.Refresh(eFriendInteractStateType::eFIST_Ready);
    EXPECT_FALSE(bar->ActiveSelf()) << "a state alone does not bring the bar back";
    state.SetVisable(true);
    EXPECT_TRUE(bar->ActiveSelf());
}

TEST_F(FriendTogether, TheFinishButtonShowsOnlyOnceTheBarIsFull) {
    const Handle<Node> node = Panel(kProgress);
    int finished = 0;
    InteractProgressInfoContainer progress(node, [&] { ++finished; });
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
    Tap("Egg/EggButton");
    EXPECT_EQ(taken, 0);
    egg.SetIsFinish(true);
    Tap("Egg/EggButton");
    EXPECT_EQ(taken, 1);
}

TEST_F(FriendTogether, TrainingStartsEmptyAndTheOwnSideIsReadyOncePetPicked) {
    StorePet(31, 16);
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/StateInfoContainer"));
    EXPECT_FALSE(IsShown("FriendTrainUI/ProgressInfoContainer/FinishButton"));
    EXPECT_FLOAT_EQ(Find("FriendTrainUI/ProgressInfoContainer/ProgressBar")->Get<ProgressBar>()->Value(), 0);
    Tap("FriendTrainUI/LeftContainer/PetInfoContainer/AddPetButton");
    Settle();
    TapText("Lv7");
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    EXPECT_TRUE(IsShown("FriendTrainUI/LeftContainer/StateInfoContainer/ReadyNowWidget"));
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/StateInfoContainer/ReadyButton"));
    EXPECT_TRUE(IsShown("FriendTrainUI/MiddleContainer/PetDexInfoContainer/PetDexSprite1"));
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/PetInfoContainer/HintLabel"))
        << "no asking for a pet in place";

    FriendTrainUI::Instance().SetVisible(false);
    Settle();
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/StateInfoContainer"))
        << "each opening starts without a pet";
}

TEST_F(FriendTogether, TheSystemFeedListsTheNewestBroadcastsFirstAndFollowsThemWhileOpen) {
    FriendCultivationUI::Instance().SetVisible(true);
    Settle();
    EXPECT_TRUE(IsShown("FriendCultivationUI/SystemInfoContainer/EmptyLabel"));
    Broadcasts({{"a", 100}, {"b", 300, true}});
    Settle();
    EXPECT_FALSE(IsShown("FriendCultivationUI/SystemInfoContainer/EmptyLabel"));
    EXPECT_EQ(FeedLines("FriendCultivationUI"), (List<std::string>{"News b", "News a"}));
    Broadcasts({{"c", 200}});
    Settle();
    EXPECT_EQ(FeedLines("FriendCultivationUI"), (List<std::string>{"News b", "News c", "News a"}));
    MSG::MsgBrocastDeleteSync removed;
    removed.brocastId = "b";
    Receive(MSG_BROCAST_DELETE_SYNC, removed);
    Settle();
    EXPECT_EQ(FeedLines("FriendCultivationUI"), (List<std::string>{"News c", "News a"}));
    EXPECT_FALSE(IsShown("FriendCultivationUI/EggInfoContainer/GetEggContainer"));
}

using FriendTogetherGallery = FriendTogether;

TEST_F(FriendTogetherGallery, ThePetInPlaceAndTheNews) {
    MSG::PlayerSelfInfoSync self;
    self.name = "Rowan Reed";
    self.roleType = 1;
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    MSG::PlayerBaseInfoSync base;
    base.level = 24;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    StorePet(31, 16);
    Broadcasts({{"a", 100, false, "The ferry runs again between the mill and the reed islands."},
                {"b", 200, true, "[E07A1F]Double berries[-] all weekend at every orchard of the valley!"},
                {"c", 300, false, "Juniper of the Long Meadow Road hatched a shining Glimmel."}});
    FriendTrainUI::Instance().SetVisible(true);
    Settle();
    Tap("FriendTrainUI/LeftContainer/PetInfoContainer/AddPetButton");
    Settle();
    TapText("Lv7");
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    ShotAtEveryShape("friend_train_ready");
    FriendTrainUI::Instance().SetVisible(false);
    Settle();
    Show<FriendCultivationUI>();
    ShotAtEveryShape("friend_cultivation_news");
}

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
