/*
 * Taps and drags pets in the forest team's formation window and in a stand-alone team row, then
 * checks the team order, slot indexes and labels. The window gets its limit and its confirm and
 * swap callbacks from a CommonFormationInfo. Settle stands between an action and the check of the
 * team.
 */
#include "battle/team/common_formation_ui.h"
#include "battle/team/common_pet_team_mgr.h"
#include "battle/team/team_pet_container.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;
using Species = List<std::uint32_t>;

constexpr auto kForest = eCommonPetTeamType::eCPTC_Forest;
/// The species of the role's first pet, a Cindlamb.
constexpr std::uint32_t kFirstPet = 4;

// The list keeps the team's order, so a swap shows even though the species stay the same.
Species ForestTeam() {
    Species species;
    for (const Ref<MSG::MsgPetInfo>& pet : CommonPetTeamMgr::Instance().GetPetList(kForest)) {
        species.push_back(pet->petCfgId);
    }
    return species;
}

void OpenForestTeam() {
    const auto info = MakeRef<CommonFormationInfo>(kForest, eFormationStyle::Normal);
    info->funcTokenType = eFunctionTokenType::eFTT_Forest;
    info->limitCount = 3;
    info->buttonText = "Set out";
    info->onConfirmClickAction = [] { CommonFormationUI::Instance().SetVisible(false); };
    info->OnExchangePetInfo = [](auto dragged, auto target) {
        CommonPetTeamMgr::Instance().SwitchPetReq(kForest, dragged->petObjId, target->petObjId);
    };
    CommonFormationUI::Instance().ShowUI(info);
}

TEST_F(Journey, Formation) {
    EnterWorld();
    for (const char* command : {"addpet 5 40", "addpet 8 30", "addpet 11 20"}) {
        Gm(command);
    }
    OpenForestTeam();
    WaitFor("CommonFormationUI");
    // The team is still empty, so this brings only the notice; the window has to stay open, as the
    // steps below use it without reopening it.
    Tap("CommonFormationUI/RightContainer/AffirmButton");
    WaitForText("Choose at least one pet.");

    const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
    // Four taps for three places: 5, 8 and 11 get in, while the last tap, on the first pet, brings
    // the notice and sends no request, hence the count of 3.
    for (int index = 0; index < 4; ++index) {
        Tap(listed->Child(index));
        Settle();
    }
    WaitForText("This team is full (3-pet limit).");
    EXPECT_EQ(ForestTeam(), (Species{5, 8, 11}));
    EXPECT_EQ(Server().Wire().Count(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ), 3);
    RunFor(4);
    Shot("formation_filled");

    DragTo("TypeOne/Grid/PetButton01", "TypeOne/Grid/PetButton03");
    Settle();
    EXPECT_EQ(ForestTeam(), (Species{11, 8, 5}));
    // From {11, 8, 5} this takes 11 out; the tap on the second listed pet, 8, already in the team,
    // takes that out too and leaves {5}.
    Tap("TypeOne/Grid/PetButton01");
    Settle();
    Tap(listed->Child(1));
    Settle();
    EXPECT_EQ(ForestTeam(), Species{5});
    EXPECT_EQ(TextOf("TypeOne/PetNumLabel"), "1/3");
    const std::uint64_t held = CommonPetTeamMgr::Instance().GetPetList(kForest)[0]->petObjId;
    EXPECT_EQ(static_cast<int>(PetMgr::Instance().IsCanDeletePet(held)), 102);

    Tap("CommonFormationUI/RightContainer/AffirmButton");
    WaitUntilGone("CommonFormationUI");
}

TEST_F(Journey, Formation_TheTeamRowSwapsByDragging) {
    EnterWorld();
    Gm("addpet 5 40");
    const Handle<Node> node = Open("dependent/ui/prefab/teampetrow");
    TeamPetContainer row(node, false);
    row.Refresh();
    // No window redraws the row here, so the test refreshes it at each team sync.
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(&row, [&] { row.Refresh(); });
    Step();
    const Handle<Node> first = row.GetByPetCfgId(kFirstPet)->GetSceneNode();
    const Vec3 home = first->LocalPosition();

    DragTo(first, "ScrollView/Grid/PetButton4");
    Settle();
    EXPECT_EQ(row.GetByPetCfgId(kFirstPet)->GetTeamPosIndex(), 1U) << "an empty slot takes no pet";
    // Slot 2 holds the added pet, so the first pet's index goes from 1 to 2, while the dragged
    // node itself returns to its starting place.
    DragTo(first, "ScrollView/Grid/PetButton2");
    Settle();
    EXPECT_EQ(row.GetByPetCfgId(kFirstPet)->GetTeamPosIndex(), 2U);
    EXPECT_EQ(first->LocalPosition(), home);
    row.SetSelect(2);
    Shot("team_pet_row");
}

}  // namespace
}  // namespace wm
