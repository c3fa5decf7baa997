/*
 * Checks how worn runes turn into set bonuses on screen, in the pet's set panel and in the row for
 * a single rune type. The panel tests hand a pet to Refresh, which writes the set lines and
 * compares the pet's sets with those of the previous call, so the order of calls within a test
 * matters. The row test builds its own node tree and reads texts and positions back from it. Set
 * sizes and shares come from the type table, which tests refill to force edge cases.
 */
#include "runes/tab/rune_suit_info_container.h"

#include <gmock/gmock.h>

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/pets/pet_info.pb.h"
#include "runes/rune_config.h"
#include "runes/widgets/rune_rwd_type_widget.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

/// The set panel on a bare tree of its labels.
class RuneSets : public testing::Test {
protected:
    RuneSets() {
        test::LoadAllSampleTables();
        // Each row is type, runes per set, share: type 1 needs two runes for 8%, type 3 a single
        // one for 5%, and type 4 has a set size of 0.
        test::FillTable<RuneTypeConfigMgr>("Type|SuitNumber|SuitPercent",
                                           {"1|2|8", "2|2|10", "3|1|5", "4|0|50"});
        Node::Create("TitleSprite", root);
        for (int number = 1; number <= RuneSuitInfoContainer::kLineCount; ++number) {
            const Handle<Node> line = Node::Create(Format("SuitAddLabel{0}", number), root);
            line->Add<Label>();
            Node::Create("NewLabel", line)->Add<Label>();
        }
        // The panel is made last, when the labels it works on are in the tree.
        sets = MakeRef<RuneSuitInfoContainer>(root);
    }

    static Ref<MSG::MsgPetInfo> Wearing(std::uint64_t petId, List<std::uint32_t> types) {
        const auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->petObjId = petId;
        for (const std::uint32_t type : types) {
            pet->runeData.push_back(MakeRef<MSG::MsgRuneDataInfo>());
            pet->runeData.back()->runeType = type;
        }
        return pet;
    }

    std::string Line(int number) const { return root->Get<Label>(Format("SuitAddLabel{0}", number))->Text(); }

    Handle<Node> root = Node::Create("EquipContainer");
    Ref<RuneSuitInfoContainer> sets;
};

TEST_F(RuneSets, LinesGoByRuneCountThenTypeAndStopAtThree) {
    // Four runes of type 2 make two sets and two of type 1 make one. Type 2 comes first for its
    // higher count, although its number is higher.
    sets->Refresh(Wearing(1, {1, 2, 2, 1, 2, 2}));
    EXPECT_EQ(Line(1), "Fang set +10%");
    EXPECT_EQ(Line(2), "Fang set +10%");
    EXPECT_EQ(Line(3), "Vigor set +8%");

    // A set of one rune makes a line of each, and a set of none makes none.
    sets->Refresh(Wearing(2, {3, 3, 3, 3, 4, 4}));
    EXPECT_EQ(Line(3), "Bulwark set +5%");
    sets->Refresh(Wearing(2, {4, 4, 4}));
    EXPECT_EQ(Line(1), "");
}

TEST_F(RuneSets, OnlyAGainedSetCountsAsAChange) {
    sets->Refresh(Wearing(1, {1, 2}));
    EXPECT_FALSE(sets->IsSuitChanged()) << "a first look";
    // The second rune of type 2 completes a set that the same pet lacked in the call before, which
    // is what counts as a change.
    sets->Refresh(Wearing(1, {1, 2, 2}));
    EXPECT_TRUE(sets->IsSuitChanged());
    sets->Refresh(Wearing(1, {1, 2}));
    EXPECT_FALSE(sets->IsSuitChanged()) << "a set lost";
    sets->Refresh(Wearing(7, {1, 1, 2, 2}));
    EXPECT_FALSE(sets->IsSuitChanged()) << "another pet";
    sets->Clear();
    // Type 3 needs one rune, so this pet does gain a set. Clear has dropped the earlier look,
    // which makes this a first look again.
    sets->Refresh(Wearing(7, {1, 1, 2, 2, 3}));
    EXPECT_FALSE(sets->IsSuitChanged()) << "after the tab closed";
}

TEST(RuneSetRow, TheShareFollowsTheSetSizeAndAnUnknownTypeChangesNothing) {
    test::LoadAllSampleTables();
    const Handle<Node> root = Node::Create("RuneRwdTypeWidget");
    for (const char* name : {"RuneTypeLabel", "SuitNumberLabel", "SuitAddLabel"}) {
        Node::Create(name, root)->Add<Label>();
    }
    // The calls nest from the inside out: RuneWidget holds RuneButton, which holds BgSprite, which
    // holds RuneSprite.
    Node::Create("RuneSprite",
                 Node::Create("BgSprite", Node::Create("RuneButton", Node::Create("RuneWidget", root))))
        ->Add<Sprite>();
    const Handle<Label> size = root->Get<Label>("SuitNumberLabel");
    size->SetSize({120, 40});
    RuneRwdTypeWidget row(root);
    // Hidden first, so that the visibility check proves that ShowRuneType turns the row on.
    root->SetActive(false);
    row.ShowRuneType(eRuneTypeDef::eRDT_Attack);
    EXPECT_TRUE(row.IsVisible());
    EXPECT_EQ(root->Get<Label>("SuitAddLabel")->Text(), "Fang set +8%");
    EXPECT_EQ(root->Get<Label>("SuitNumberLabel")->Text(), "Set of 2");
    // The share starts 10 past the size label's width: 120 gives 130, and 200 gives 210 below.
    EXPECT_EQ(root->Find("SuitAddLabel")->LocalPosition().x, 130);

    size->SetSize({200, 40});
    row.ShowRuneType(eRuneTypeDef::eRDT_Speed);
    EXPECT_EQ(root->Find("SuitAddLabel")->LocalPosition().x, 210) << "a wider size text pushes the share";

    // The table now lacks the attack type. The lookup logs one error and the row keeps the speed
    // text from the call before.
    test::FillTable<RuneTypeConfigMgr>("Type|SuitNumber|SuitPercent", {"1|2|8"});
    row.ShowRuneType(eRuneTypeDef::eRDT_Attack);
    EXPECT_EQ(test::ExpectError("no config key"), 1);
    EXPECT_EQ(root->Get<Label>("SuitAddLabel")->Text(), "Gale set +12%");
}

}  // namespace
}  // namespace wm
