/*
 * Drives the rune bag with the messages a server would send and checks what the bag holds, which
 * runes count as new and which events are raised. A test delivers bag or delete syncs, the bag
 * manager updates its entries and the new marks, and the fixture's handler records the updated
 * indexes in order. Bag, marks and local save are shared by the whole process, so the fixture's
 * destructor has to empty them. Clearing only the marks in memory plays a restart, because the
 * saved values stay.
 */
#include "runes/rune_mgr.h"

#include <gmock/gmock.h>

#include "core/local_save.h"
#include "core/local_save_def.h"
#include "login/login_mgr.h"
#include "protocol/pets/rune_bag.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_local_save.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eRuneTypeDef;

// The main stats are present though blank, so the entry is complete as it stands. Tests that need
// a broken entry take a part away afterwards.
Ref<MSG::MsgRuneBagData> Entry(std::uint32_t index, std::string runeId, std::uint32_t type = 2) {
    const auto entry = MakeRef<MSG::MsgRuneBagData>();
    entry->index = index;
    entry->runeData = MakeRef<MSG::MsgRuneDataInfo>();
    entry->runeData->runeId = std::move(runeId);
    entry->runeData->runeType = type;
    entry->runeData->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
    return entry;
}

class RuneBag : public testing::Test, public Tracked {
protected:
    RuneBag() {
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        runes.Init();
        runes.OnRuneUpdateAction.Add(this, [this](std::uint32_t index) { updates.push_back(index); });
    }

    // The managers and the saved marks outlive the test: the role leaves as at a dropped connection, and the
    // game ends, so that the next test starts with an empty bag, unmarked, and with its own handlers only.
    ~RuneBag() override {
        Guard("The drop", LoginMgr::Instance().OnDisConnecAction);
        runes.Release();
        LoginMgr::Instance().Release();
        NetMgr::Instance().Release();
        RuneLocalSave::Instance().Clear();
        LocalSave::DeleteAll();
    }

    static void Sync(List<Ref<MSG::MsgRuneBagData>> entries) {
        MSG::MsgRuneBagSync sync;
        sync.bagRuneData = std::move(entries);
        test::Deliver(MSG_RUNE_BAG_SYNC, sync);
    }

    static void Delete(std::uint32_t index) {
        MSG::MsgRuneDeleteSync sync;
        sync.index = index;
        test::Deliver(MSG_RUNE_DELETE_SYNC, sync);
    }

    // Indexes start at 1 and the id follows the index: Numbered(2) gives index 1 with "r1" and
    // index 2 with "r2".
    static List<Ref<MSG::MsgRuneBagData>> Numbered(std::uint32_t count) {
        List<Ref<MSG::MsgRuneBagData>> entries;
        for (std::uint32_t index = 1; index <= count; ++index) {
            entries.push_back(Entry(index, Format("r{0}", index)));
        }
        return entries;
    }

    RuneMgr& runes = RuneMgr::Instance();
    RuneLocalSave& marks = RuneLocalSave::Instance();
    List<std::uint32_t> updates;
};

TEST_F(RuneBag, TheEleventhNewRuneReadsTheOldestAndSaysSo) {
    // One sync per rune settles their age, so "r1" is the oldest when the eleventh arrives. The
    // first ten updates fill places 0 to 9; reading "r1" raises index 1 at place 10, before the
    // eleventh rune's own update at place 11.
    for (const Ref<MSG::MsgRuneBagData>& entry : Numbered(11)) {
        Sync({entry});
    }
    EXPECT_EQ(marks.GetNewRuneSize(), 10);
    EXPECT_FALSE(marks.IsNewRune("r1"));
    EXPECT_EQ(updates.Count(), 12) << "one for each sync, and one for the rune that was read";
    EXPECT_EQ(updates[10], 1);

    // A read rune never becomes new again, not even in a later process.
    marks.Clear();
    // Clear empties only the list in memory. The saved value of "r1" says read, so the same rune
    // coming in again is not marked.
    Sync({Entry(1, "r1")});
    EXPECT_FALSE(marks.IsNewRune("r1"));
}

TEST_F(RuneBag, TheMarksBelongToTheDeviceAcrossAccounts) {
    Sync({Entry(1, "r1")});
    marks.ReadRune("r1");
    marks.Clear();
    // Another account id is saved before the rune comes again. The key "RUNE_ID_r1" holds no
    // account, so the value 2, left by ReadRune, is still found.
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, "7");
    Sync({Entry(1, "r1")});
    EXPECT_FALSE(marks.IsNewRune("r1")) << "read on this device, whoever logs in";
    EXPECT_THAT(LocalSave::GetInt("RUNE_ID_r1"), 2);
}

TEST_F(RuneBag, AfterARestartTheSavedNewMarksComeBackUntrimmed) {
    Sync(Numbered(10));
    marks.Clear();
    // The first sync raised updates too. They are dropped here so that the 20 below are those of
    // the second sync alone.
    updates.clear();
    Sync(Numbered(10));
    EXPECT_EQ(marks.GetNewRuneSize(), 10);
    EXPECT_EQ(updates.Count(), 20) << "once from the mark, once from the sync";
}

TEST_F(RuneBag, ADeletedOrLostRuneKeepsItsMark) {
    List<std::uint32_t> removed;
    runes.OnRuneRemoveAction.Add(this, [&removed](std::uint32_t index) { removed.push_back(index); });
    Sync({Entry(4, "gone", 3)});
    // The first delete hits the rune at index 4, the second an index the bag does not hold. Only
    // the first may reach the remove handler.
    Delete(4);
    Delete(9);
    EXPECT_FALSE(runes.GetRuneByIndex(4));
    EXPECT_THAT(removed, testing::ElementsAre(4u)) << "an unknown index raises nothing";
    // The two questions have different sources: the size counts the marks, while IsHaveNewRune
    // needs a marked rune of that type in the bag.
    EXPECT_EQ(marks.GetNewRuneSize(), 1) << "the list still counts it";
    EXPECT_FALSE(runes.IsHaveNewRune(eRDT_Defense)) << "but the bag no longer holds it";

    Sync({Entry(5, "kept", 3)});
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(runes.GetTotalNumber(), 0);
    EXPECT_FALSE(runes.GetRuneByRuneId("kept"));
    EXPECT_EQ(marks.GetNewRuneSize(), 2) << "the marks outlive the connection";
}

TEST_F(RuneBag, AnEntryUnderAnExistingIndexReplacesIt) {
    Sync({Entry(3, "a", 1), Entry(6, "b", 2)});
    // Index 3 changes from type 1 to type 2. Together with "b" that makes two attack runes and no
    // Hp rune, so the old entry's type must not be counted any longer.
    Sync({Entry(3, "c", 2)});
    EXPECT_EQ(runes.GetRuneByIndex(3)->runeId, "c");
    EXPECT_EQ(runes.GetRuneTypeNumber(eRDT_Attack), 2);
    EXPECT_EQ(runes.GetRuneTypeNumber(eRDT_Hp), 0);
}

TEST_F(RuneBag, AnEntryWithoutItsRuneIsKeptOutAndEveryOtherIdIsMarked) {
    const Ref<MSG::MsgRuneBagData> noRune = Entry(1, "gone");
    noRune->runeData = nullptr;
    const Ref<MSG::MsgRuneBagData> noStats = Entry(5, "plain");
    noStats->runeData->mainStats = nullptr;
    // Of five entries only the one without rune data is refused. An empty id, an id with path
    // signs, one of 300 characters and a rune without main stats are all stored, marked and
    // announced.
    Sync({noRune, Entry(2, ""), Entry(3, "RUNE_ID_1/../x"), Entry(4, std::string(300, 'a')), noStats});
    EXPECT_EQ(test::ExpectError("has no rune"), 1);
    EXPECT_FALSE(runes.GetRuneByIndex(1));
    EXPECT_EQ(runes.GetRuneByIndex(5)->runeId, "plain");
    EXPECT_EQ(runes.GetTotalNumber(), 4);
    EXPECT_EQ(marks.GetNewRuneSize(), 4);
    EXPECT_THAT(updates, testing::ElementsAre(2u, 3u, 4u, 5u));
}

TEST_F(RuneBag, TheBagTakesWhatTheServerSendsPastItsLimit) {
    Sync(Numbered(kRuneBagCapacity + 1));
    EXPECT_EQ(runes.GetTotalNumber(), kRuneBagCapacity + 1);
}

}  // namespace
}  // namespace wm
