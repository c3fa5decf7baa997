/*
 * Drives the quest window and the on-screen quest trace through server messages and checks what
 * their nodes show. The fixture's helpers deliver a quest and find the cell that the main tab
 * built for it, and the tests then read names, labels and active flags of the nodes below that
 * cell. Settle stands between an action and its check wherever the display needs time to catch up.
 * Several tests replace table rows first, so that the expected counts and rewards follow from
 * numbers written in the test. The last test takes pictures and checks nothing itself.
 */
#include <array>
#include <optional>
#include <string_view>

#include "activities/charge/month_card_mgr.h"
#include "app/values/misc_mgr.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/render/texture.h"
#include "items/rewards/reward_cells.h"
#include "items/sample_items.h"
#include "protocol/activity/month_card.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/functions/challenge_enter_ui.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/windows/main_quest_info_ui_module.h"
#include "quests/windows/quest_info_ui.h"
#include "quests/windows/quest_ui.h"
#include "runes/rune_tool.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eQuestStatus;

// A target's progress as the server reports it. The count and the completed flag are independent,
// so a test can send a full count that is not flagged as completed.
struct HeldTarget {
    std::uint32_t targetId;
    std::uint32_t count;
    bool completed;
};

/// Over the sample quests: 1 (a talk) and 2 (an item delivery) are main-line, 101 and 102 branches.
class QuestWindows : public test::WindowTest {
protected:
    QuestWindows() { QuestUI::Instance().Init(); }

    // Delivers one quest per message, with no NPC at either end. Sending the same quest again
    // updates it, which is how tests move a quest from available to in progress.
    void Hold(std::uint32_t questId, eQuestStatus status, std::initializer_list<HeldTarget> targets = {}) {
        MSG::MsgQuestAcceptedQuestSync sync;
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = questId;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(status);
        entry->baseInfo->npcGiverId = kNoQuestNpc;
        entry->baseInfo->npcResponserId = kNoQuestNpc;
        for (const HeldTarget& held : targets) {
            const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
            target->questTargetId = held.targetId;
            target->currentCount = held.count;
            target->isCompleted = held.completed;
            entry->questTarget.push_back(target);
        }
        sync.questInfoList.push_back(entry);
        Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }

    // Gives null when the quest has no cell; tests use that to check that an ended quest is gone.
    Ref<MainQuestInfoWidget> Cell(std::uint32_t questId) {
        return QuestInfoUI::Instance().GetMainModule()->GetQuestWidget(questId);
    }

    // A cell's node is named after its sort key, which changes with the quest's state, so the path
    // is built from the current name each time. The quest must have a cell.
    std::string CellPart(std::uint32_t questId, std::string_view part) {
        return TextOf(std::string(Cell(questId)->GetSceneNode()->Name()) + "/" + std::string(part));
    }
};

using QuestWindowsGallery = QuestWindows;

TEST_F(QuestWindows, CellsSortByKindAndStateAndShowProgressOnceAccepted) {
    Hold(101, eQS_Available);
    Hold(2, eQS_Complete, {{1002, 1, true}});
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    // The name is the sort key: one digit for the kind (1 main-line, 2 branch), two for the state
    // (01 complete, 02 in progress, 03 available) and six for the quest ID. 101000002 is therefore
    // main-line, complete, quest 2, and it sorts ahead of 203000101. Accepting quest 101 below
    // turns its 03 into 02.
    EXPECT_EQ(Cell(2)->GetSceneNode()->Name(), "101000002");
    EXPECT_EQ(Cell(101)->GetSceneNode()->Name(), "203000101");
    const auto bar = [this](std::uint32_t questId) {
        return Cell(questId)->GetSceneNode()->Find("TitleContainer/TargetProgressBar");
    };
    EXPECT_FALSE(bar(101)->ActiveSelf());

    // The same cell takes the accepted quest and shows its bar again.
    MSG::MsgQuestAcceptQuestRes accepted;
    accepted.questId = 101;
    accepted.questTarget = {1101};
    Receive(MSG_QUEST_ACCEPT_QUEST_RES, accepted);
    Settle();
    EXPECT_TRUE(bar(101)->ActiveSelf());
    EXPECT_EQ(Cell(101)->GetSceneNode()->Name(), "202000101");
    EXPECT_TRUE(Shows("0/1"));
}

TEST_F(QuestWindows, AQuestThatEndsLeavesTheOpenList) {
    Hold(101, eQS_Available);
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    MSG::MsgQuestStateSync over;
    over.questNpcInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    over.questNpcInfo->questId = 101;
    over.questNpcInfo->questStatus = static_cast<std::uint32_t>(eQS_Over);
    Receive(MSG_QUEST_QUEST_STATE_SYNC, over);
    Settle();
    // The cell of the quest still held must stay, so the list may not simply be emptied.
    EXPECT_FALSE(Cell(101));
    EXPECT_TRUE(Cell(2));
}

// The game loads the window before the quests come: their cells are built then, and filled at the open.
TEST_F(QuestWindows, CellsBuiltWhileClosedShowTheirQuestsAtTheOpen) {
    QuestInfoUI& window = QuestInfoUI::Instance();
    // Loads and sets up the window without showing it, so the quests that follow find a closed
    // window to build their cells in.
    window.CheckLoadResource();
    window.Init();
    Hold(101, eQS_Available);
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    EXPECT_TRUE(Cell(101));
    EXPECT_TRUE(Cell(2));
    MSG::MsgQuestStateSync over;
    over.questNpcInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    over.questNpcInfo->questId = 101;
    over.questNpcInfo->questStatus = static_cast<std::uint32_t>(eQS_Over);
    // Quest 101 ends while the window is still closed, so its cell, already built, must be gone by
    // the time the window opens.
    Receive(MSG_QUEST_QUEST_STATE_SYNC, over);
    window.ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    EXPECT_FALSE(Cell(101));
    EXPECT_EQ(Cell(2)->GetSceneNode()->Name(), "102000002");
    EXPECT_EQ(CellPart(2, "MainContainer/TitleLabel"), QuestConfigMgr::Instance().GetConfig(2)->Title);
    EXPECT_TRUE(Shows("0/1"));
}

// Band for band the cells' icons unpack slower than the page's backdrop, so the page asks for them as it
// opens, before the window asks for the rest of its pictures.
TEST_F(QuestWindows, TheCellsIconsAreOnTheirWayBeforeTheWindowAsksForItsPictures) {
    QuestInfoUI& window = QuestInfoUI::Instance();
    window.CheckLoadResource();
    window.Init();
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    Settle();
    // Nothing may be unpacking at this point, or the check after the page is shown would pass on
    // leftover work. No Settle follows the SetVisible call, since it could let the icons finish
    // before they are looked for.
    ASSERT_FALSE(Texture::IsAnyUnpacking());
    window.GetMainModule()->SetVisible(true);
    EXPECT_TRUE(Texture::IsAnyUnpacking());
}

// A long list has hundreds of cells and the view shows four: whichever cell the view comes to as the player
// drags stands in its place in the grid's order, shown, from the first open to a re-open, and shows what its
// quest became while the view was away from it.
TEST_F(QuestWindows, EveryCellTheViewComesToStandsInItsPlaceInTheOrder) {
    constexpr int kQuests = 40;
    constexpr float kNear = 0.5F;
    auto& table = QuestConfigMgr::Instance().config;
    List<Ref<MainQuestInfoWidget>> cells;
    QuestInfoUI& window = QuestInfoUI::Instance();
    window.CheckLoadResource();
    window.Init();
    for (std::uint32_t index = 0; index < kQuests; ++index) {
        // Copies of quest 101 under the IDs 5000 to 5039. They share kind and state, so the ID
        // alone decides their order, and the index of a cell in this list is also its place in the
        // grid.
        const auto row = MakeRef<QuestConfig>(*table.Get(101));
        row->ID = 5000 + index;
        table.Set(row->ID, row);
        Hold(row->ID, eQS_InComplete, {{1101, 0, false}});
        cells.push_back(Cell(row->ID));
    }
    const std::string list = "QuestInfoUI/QuestContainer/MainContainer/ScrollView";
    const auto viewShowsEachCellInPlace = [&] {
        // The first two cells give the top of the grid and the distance between rows, and each
        // cell's place follows from them. With a step of 100, cell 3 belongs 300 below cell 0.
        const Rect clip = Get<ScrollView>(list)->GetPanel()->WorldRect();
        const float top = cells[0]->GetSceneNode()->Position().y;
        const float step = top - cells[1]->GetSceneNode()->Position().y;
        bool showsLast = false;
        for (int place = 0; place < kQuests; ++place) {
            const float y = top - static_cast<float>(place) * step;
            // Skips a cell that lies wholly outside the view, by half a step to either side of its
            // centre. One that is partly in view is still checked.
            if (y - step / 2 > clip.max.y || y + step / 2 < clip.min.y) {
                continue;
            }
            const Node& cell = *cells[place]->GetSceneNode();
            EXPECT_TRUE(cell.ActiveInHierarchy()) << "cell " << place;
            EXPECT_NEAR(cell.Position().y, y, kNear) << "cell " << place;
            // Overwritten for each cell in view, from the top down, so at the end it tells whether
            // the lowest one in view is the last of the list.
            showsLast = place == kQuests - 1;
        }
        return showsLast;
    };
    // Reports progress on the last quest, 5039, whose cell is the farthest from where the list
    // opens.
    const auto progress = [this](std::uint32_t count) {
        MSG::MsgQuestTargetStateSync sync;
        sync.questId = 5000 + kQuests - 1;
        sync.targetStatus = MakeRef<MSG::MsgQuestTargetStatus>();
        sync.targetStatus->questTargetId = 1101;
        sync.targetStatus->currentCount = count;
        Receive(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    };
    // The last quest's count, sent while the window is closed before an open or once it shows.
    struct Open {
        // Empty means that nothing is sent, while 0 is a real count that is sent.
        std::optional<std::uint32_t> countBefore;
        std::optional<std::uint32_t> countWhileShown;
        std::string_view lastShows;
    };
    // The opens run in sequence on the same window and carry their state along. The third raises
    // the count to 1, so the fourth has to send 0 to bring the label back to 0/1.
    const std::array opens{
        Open{{}, {}, "0/1"},
        // Nothing changed: the cells that the drags switched on are off again, and the rest as they were.
        Open{{}, {}, "0/1"},
        Open{{}, 1, "1/1"},
        Open{0, {}, "0/1"},
    };
    for (const Open& open : opens) {
        if (open.countBefore) {
            progress(*open.countBefore);
        }
        window.ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
        Settle();
        // The last cell must start out switched off at each open, also after the drags of the
        // round before had switched it on.
        EXPECT_FALSE(cells.back()->GetSceneNode()->ActiveSelf()) << "the last cell is on at the open";
        // Sent before the first drag, while the last cell is off. The cell has to show the new
        // count once the view comes to it.
        if (open.countWhileShown) {
            progress(*open.countWhileShown);
            Settle();
        }
        constexpr int kMostDrags = 20;
        int drags = 0;
        // The check runs at each stop on the way down, not just at the end. A stop that shows the
        // last cell ends the loop before drags is raised: reaching it after three drags leaves 3,
        // while giving up leaves 21.
        while (!viewShowsEachCellInPlace() && drags++ < kMostDrags) {
            Drag(list, {0, 600});
            Settle();
        }
        EXPECT_LT(drags, kMostDrags) << "the view never came to the last cell";
        EXPECT_EQ(CellPart(5000 + kQuests - 1, "TitleContainer/TargetProgressBar/NumberLabel"),
                  open.lastShows);
        window.SetVisible(false);
        Settle();
    }
}

TEST_F(QuestWindows, TheFirstTargetAloneSaysWhetherAQuestIsDone) {
    test::FillTable<QuestTargetConfigMgr>(
        "ID|TargetType|TargetCount=1|Param1=0|CompleteMovieId=0|TargetSceneId=0|TargetPos|Param2=0|Param3=0|"
        "FightMovieId=0|ConsortiaGetRwdCnt=0",
        {"1|100|1", "2|100|5"});
    test::FillTable<QuestConfigMgr>(
        "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|"
        "AvailableContent|"
        "Content",
        {"7|1|1;2||Two steps", "8|2|2||One step"});
    // Quest 7 has target 1 at 1 of 1 and target 2 at 0 of 5. Quest 8 is complete by state, but its
    // only target stands at 3 of 5.
    Hold(7, eQS_InComplete, {{1, 1, true}, {2, 0, false}});
    Hold(8, eQS_Complete, {{2, 3, false}});
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    const auto done = [this](std::uint32_t questId) {
        return Cell(questId)->GetSceneNode()->Find("ButtonContainer/DoneButton")->ActiveSelf();
    };
    EXPECT_TRUE(done(7)) << "the second target still open";
    EXPECT_FALSE(done(8)) << "whatever the quest's state";
    // With two targets the label counts finished targets, here one of two. With a single target it
    // shows that target's own count, 3 of 5, and the bar stands at 3 / 5 = 0.6.
    EXPECT_EQ(CellPart(7, "TitleContainer/TargetProgressBar/NumberLabel"), "1/2");
    EXPECT_EQ(CellPart(8, "TitleContainer/TargetProgressBar/NumberLabel"), "3/5");
    EXPECT_FLOAT_EQ(
        Get<ProgressBar>(std::string(Cell(8)->GetSceneNode()->Name()) + "/TargetProgressBar")->Value(), 0.6F);
    // The count reaches 5 of 5 while the completed flag stays false, so the Done button goes by
    // the count and not by the flag or the quest's state.
    Hold(8, eQS_Complete, {{2, 5, false}});
    QuestInfoUI::Instance().GetMainModule()->Refresh();
    EXPECT_TRUE(done(8));
}

// The stack reopens the tab the window last showed, not the one it was opened with.
TEST_F(QuestWindows, GoingBackReopensTheLastTab) {
    QuestInfoUI& window = QuestInfoUI::Instance();
    window.ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    // Moves the open window to the achievement tab, so the tab last shown now differs from the one
    // it was opened with.
    window.ShowAchieveUIInfo(kAchieveCatchPet);
    Show<ChallengeEnterUI>();
    // The second window has to have hidden the first, or there would be nothing to come back to.
    ASSERT_FALSE(window.IsVisible());
    ChallengeEnterUI::Instance().SetVisible(false);
    Settle();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(window.GetTabType(), eQuestInfoUITabType::eQIUITT_Achievement);
}

// The marks follow a month card's claim while the window exists, open or not.
TEST_F(QuestWindows, AMonthCardClaimRedrawsTheMarks) {
    test::OpenFunctions({eFunctionTokenType::eFTT_DailyQuest});
    QuestInfoUI& window = QuestInfoUI::Instance();
    window.Init();
    // Leaves two claims open: the forever card and a month card with 5 days left.
    MSG::MsgMonthCardInfoSync cards;
    cards.haveBuyForeverCard = true;
    cards.monthDiamond.push_back(MakeRef<MSG::MsgMonthDiamondInfo>());
    cards.monthDiamond.back()->type = MonthCardMgr::kMonthCardType;
    cards.monthDiamond.back()->leftDay = 5;
    Receive(MSG_MONTHCARD_INFO_SYNC, cards);
    window.ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    window.SetVisible(false);
    Settle();
    // The window is closed here, so the mark is judged by its own active flag and not by whether
    // it can be seen.
    const Handle<Node> mark = Find("QuestInfoUI/TabContainer/TabScrollView/TabButton2/RedSprite");
    ASSERT_TRUE(mark->ActiveSelf());

    // What each claim changes reaches the client before any new sync.
    const Ref<MSG::MsgMonthCardInfoSync> held = MonthCardMgr::Instance().GetMonthCardInfoSync();
    held->monthDiamond.front()->isTodayGetMonthDiamond = true;
    Receive(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, MSG::MsgMonthCardGetMonthDiamondRes());
    EXPECT_TRUE(mark->ActiveSelf()) << "the forever card is still to claim";
    held->isTodayGetForeverDiamond = true;
    Receive(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, MSG::MsgMonthCardGetForeverDiamondRes());
    // With both cards claimed nothing is left to mark. A single claim was not enough above.
    EXPECT_FALSE(mark->ActiveSelf());
}

// Sample runes 1001 (rarity 1) and 1002 (rarity 2).
TEST_F(QuestWindows, TheQuestsRuneTakesTheCellAfterItsItems) {
    // The row gives two of item 100100 and the rune 1001, and no money or pets.
    test::FillTable<QuestRewardConfigMgr>(
        "ID|Exp=0|Gold=0|Diamond=0|PetId|Item|ItemNumber|PetEgg=0|RuneId=0|PetItemId|QuestHonor=0",
        {"1|0|0|0||100100|2||1001"});
    test::FillTable<QuestConfigMgr>(
        "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|"
        "AvailableContent|Content",
        {"7|1|1001|1|With a rune", "8|2|1001||Without"});
    Hold(7, eQS_Available);
    Hold(8, eQS_Available);
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    // Cells are numbered from 1, so the item takes cell 1, the rune as a reward cell 2, and the
    // rune's own widget shows in cell 3.
    const auto slot = [this](std::uint32_t questId, int cell) {
        return Cell(questId)->GetSceneNode()->Find(
            Format("RwdItemContainer/ScrollView/ItemWidget{0}/RuneItemWidget", cell));
    };
    // The reward list holds the item and the rune; the rune record takes the cell after them.
    EXPECT_FALSE(slot(7, 2)->ActiveSelf());
    ASSERT_TRUE(slot(7, 3)->ActiveSelf());
    EXPECT_EQ(slot(7, 3)->Get<Sprite>("RuneButton/RuneButton/RuneSprite")->SpriteName(), "fuwen_bg1");
    // Quest 8 has no reward row, so its cells must not show a rune either.
    EXPECT_FALSE(slot(8, 2)->ActiveSelf());

    // A cell made again over the same node shows its rune on the button that is there.
    RewardGridItem again;
    again.Init(slot(7, 3)->Parent());
    // Rune 1002 has the other rarity, so the background changes from fuwen_bg1 to fuwen_bg2. That
    // shows the existing button was redrawn, and the single child shows that no second one was
    // laid over it.
    again.Refresh(RuneTool::GetMsgRuneDataByRuneId(1002), 1, nullptr);
    EXPECT_EQ(slot(7, 3)->ChildCount(), 1);
    EXPECT_EQ(slot(7, 3)->Get<Sprite>("RuneButton/RuneButton/RuneSprite")->SpriteName(), "fuwen_bg2");
}

// The partner-event pet that a reward gives follows the player's first pet, also in a cell already filled.
TEST_F(QuestWindows, ACellShowsThePartnerRewardOnceTheFirstPetIsKnown) {
    // Everything but the last column is empty or 0, so a reward in the first cell can come only
    // from that column.
    test::FillTable<QuestRewardConfigMgr>(
        "ID|Exp=0|Gold=0|Diamond=0|PetId|Item|ItemNumber|PetEgg=0|RuneId=0|PetItemId|QuestHonor=0|TolvekPet",
        {"1|0|0|0||||||||1;4;7"});
    test::FillTable<QuestConfigMgr>(
        "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|"
        "AvailableContent|Content",
        {"7|1|1001|1|A partner"});
    Hold(7, eQS_Available);
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    const auto firstReward = [this] {
        return Cell(7)->GetSceneNode()->Find("RwdItemContainer/ScrollView/ItemWidget1/RwdItemWidget");
    };
    ASSERT_FALSE(firstReward()->ActiveSelf());
    // The manager is started here so that it receives the sync with the first pet. It is a
    // singleton that outlives the test, hence the Release at the end.
    MiscMgr::Instance().Init();
    MSG::MsgMiscInfoSync misc;
    misc.firstPetCfgId = 4;
    Receive(MSG_MISC_INFO_SYNC, misc);
    // The cell was filled before the first pet was known, and Refresh makes it work out its
    // rewards again.
    QuestInfoUI::Instance().GetMainModule()->Refresh();
    EXPECT_TRUE(firstReward()->ActiveSelf());
    // Without a first pet the cell is an empty frame again.
    misc.firstPetCfgId = 0;
    Receive(MSG_MISC_INFO_SYNC, misc);
    QuestInfoUI::Instance().GetMainModule()->Refresh();
    EXPECT_FALSE(firstReward()->ActiveSelf());
    MiscMgr::Instance().Release();
}

TEST_F(QuestWindows, TheTraceCountsWhatThePlayerHoldsForADelivery) {
    QuestUI::Instance().SetVisible(true);
    Settle();
    // With no quest held the trace is switched on but its container stays hidden.
    EXPECT_FALSE(Find("QuestUI/Container")->ActiveSelf());
    Hold(1, eQS_Available);
    EXPECT_EQ(TextOf("QuestUI/QuestLabel"), "Elder Hazel greets newcomers.");
    // A quest not yet accepted shows its text without any count; the count appears once the quest
    // is in progress.
    EXPECT_EQ(TextOf("QuestUI/NumberLabel"), "");
    Hold(1, eQS_InComplete, {{1001, 0, false}});
    EXPECT_EQ(TextOf("QuestUI/NumberLabel"), "(0/1)");
    EXPECT_EQ(TextOf("QuestUI/QuestTypeLabel"), "【Main】");
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    test::SyncItems({{100100, 3}});
    // Reloads the trace by hand after the items arrive, so the test does not rely on an item sync
    // to redraw it.
    QuestUI::Instance().LoadQuest();
    Settle();
    // The first bracket is the target's reported progress, still 0 of 1. The second is the number
    // of items held, 3, and the two are independent.
    EXPECT_EQ(TextOf("QuestUI/NumberLabel"), "(0/1)(3)");
}

TEST_F(QuestWindows, TheFoldedTraceStaysFolded) {
    QuestUI::Instance().SetVisible(true);
    Hold(1, eQS_Available);
    Settle();
    EXPECT_TRUE(IsShown("QuestUI/QuestWidget"));
    EXPECT_TRUE(Find("QuestUI/ShowButton")->ActiveSelf()) << "beside the entry, not taken away";
    Tap("QuestUI/HideButton");
    EXPECT_FALSE(IsShown("QuestUI/QuestWidget"));
    // The second argument is the answer when nothing has been saved, so reading false proves that
    // folding the trace stored the choice.
    EXPECT_FALSE(LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, true));
    Tap("QuestUI/ShowButton");
    EXPECT_TRUE(IsShown("QuestUI/QuestWidget"));
}

// Its anchor keeps it clear of a notch, by the layout's distance and no more.
TEST_F(QuestWindows, TheTraceStandsItsDistanceFromANotch) {
    constexpr float kFromTheEdge = 160;
    SetScreen(test::kScreen20x9, 80);
    QuestUI::Instance().SetVisible(true);
    Hold(1, eQS_Available);
    Settle();
    // Measured from the edge of the safe area and not of the screen, so the notch is not counted
    // in the distance. One unit of difference is allowed.
    EXPECT_NEAR(Find("QuestUI/Container")->Position().x - GuiSpace::SafeRect().min.x, kFromTheEdge, 1);
}

TEST_F(QuestWindows, TheFullListingHasAnEntryForEachQuestHeldAndDropsTheEnded) {
    QuestUI::Instance().SetVisible(true);
    Hold(101, eQS_Available);
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    // Reads only the active entries, so an entry that is switched off does not count as listed.
    // The titles are sorted because this test is about which quests are listed, not their order.
    const auto titles = [this] {
        List<std::string> shown;
        const Handle<Node> table = Find("QuestUI/Scroll View/Table");
        for (int index = 0; index < table->ChildCount(); ++index) {
            const Node& entry = table->ChildAt(index);
            if (entry.ActiveSelf()) {
                shown.push_back(entry.Get<Label>("TitleLabel")->Text());
            }
        }
        shown.Sort();
        return shown;
    };
    QuestUI::Instance().loadQuestHistory();
    Settle();
    List<std::string> both{QuestConfigMgr::Instance().GetConfig(101)->Title,
                           QuestConfigMgr::Instance().GetConfig(2)->Title};
    both.Sort();
    EXPECT_EQ(titles(), both);
    MSG::MsgQuestStateSync over;
    over.questNpcInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    over.questNpcInfo->questId = 101;
    over.questNpcInfo->questStatus = static_cast<std::uint32_t>(eQS_Over);
    Receive(MSG_QUEST_QUEST_STATE_SYNC, over);
    // The listing is loaded anew after the quest ends, and the entry of quest 101 must then be
    // gone or switched off.
    QuestUI::Instance().loadQuestHistory();
    Settle();
    EXPECT_EQ(titles(), List<std::string>{QuestConfigMgr::Instance().GetConfig(2)->Title});
}

TEST_F(QuestWindowsGallery, Windows) {
    // The quests cover a complete, an available and two in-progress ones, from both the main line
    // and the branches, so the pictures show cells in each of those states.
    Hold(1, eQS_Complete, {{1001, 1, true}});
    Hold(2, eQS_InComplete, {{1002, 0, false}});
    Hold(101, eQS_Available);
    Hold(102, eQS_InComplete, {{1102, 0, false}});
    QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main);
    Settle();
    ShotAtEveryShape("quest_window");
    // The window is closed before the trace is shown, so the second set of pictures has the trace
    // without the window over it.
    QuestInfoUI::Instance().SetVisible(false);
    QuestUI::Instance().SetVisible(true);
    Settle();
    ShotAtEveryShape("quest_trace");
}

}  // namespace
}  // namespace wm
