/*
 * Plays one role through the uses of pet items in a single run: feeding, one-key levelling, a held
 * item, a skill machine and a power-point item used from the bag. Each step taps widgets by path
 * and then compares the pet in PetMgr, or the request that went out, with what the step should
 * have caused. The steps share the role's first pet and a bag that is mostly stocked at the start,
 * so their order matters: the request counts add up, and the two skill steps work on different
 * skill slots of the same pet.
 */
#include "pets/pet_mgr.h"
#include "pets/skills/skill_machine_ui.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// The journey also uses this id as the tail of a widget name, BagUI/160100122, so a change here
// needs one there too.
constexpr std::uint32_t kDeepBreath = 100122;
constexpr std::uint32_t kBarrelRoll = 1012;
constexpr std::uint32_t kBarrelRollScroll = 200001;
// A new role of level 1 raises pets to level 20.
constexpr std::uint32_t kLevelCap = 20;

// Looks the pet up anew on each call, so a check made after a request does not rest on a reference
// taken before it. Team positions count from 1.
Ref<MSG::MsgPetInfo> FirstPet() {
    return PetMgr::Instance().GetTeamPetInfo(1);
}

TEST_F(Journey, PetItems) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 12");
    Gm("additem 100200 60");
    Gm(Format("additem {0} 2", kDeepBreath));
    Gm("additem 300003 1");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetMainContainer/NameLabel");
    Settle();

    // A tap feeds one; holding feeds three in one request, counted at 1.2, 1.7 and 2.0 seconds.
    Tap("PetInfoContainer/UpButton");
    WaitFor("PetUseItemUI/100200/ItemWidget");
    Shot("pet_items_use");
    Tap("PetUseItemUI/100200/ItemWidget");
    Settle();
    EXPECT_EQ(Server().Wire().Last<MSG::MsgUseItemReq>(MSG_USE_ITEM_REQ)->itemNumber, 1U);
    TapThroughTips();
    // The hold ends just past the third count at 2.0 seconds; released at 1.9 it would have
    // counted only two.
    LongPress("PetUseItemUI/100200/ItemWidget", 2.05F);
    Settle();
    // The count runs over the whole journey: one request from the tap and one from the hold. Three
    // separate requests for the hold would make it 4.
    EXPECT_EQ(Server().Wire().Count(MSG_USE_ITEM_REQ), 2);
    EXPECT_EQ(Server().Wire().Last<MSG::MsgUseItemReq>(MSG_USE_ITEM_REQ)->itemNumber, 3U);
    TapThroughTips();
    Shot("pet_items_fed");

    // Of the 60 items granted, 1 + 3 have been asked for by now, so 56 are left for the one-key
    // run, which is expected to stop at the level cap.
    Tap("PetUseItemUI/OneKeyLvUpButton");
    Settle();
    const auto oneKey = Server().Wire().Last<MSG::MsgPetOneKeyUpLvReq>(MSG_PET_ONEKEYUPLV_REQ);
    EXPECT_EQ(oneKey->petPosInfo->posIndex, 1U);
    EXPECT_EQ(FirstPet()->level, kLevelCap);
    EXPECT_EQ(TextOf("PetBasePropertiesContainer/LevelWidget/NumberLabel"), "Lv.20");
    TapThroughTips();
    Shot("pet_items_one_key");
    Tap("PetUseItemUI/BgContainer/CloseButton");
    WaitUntilGone("PetUseItemUI");

    // A held item on, and off again.
    Tap("PetMainContainer/CarryItemButton");
    WaitFor("PetWearItemUI/150300003/RwdItemWidget");
    Tap("PetWearItemUI/150300003/RwdItemWidget");
    Shot("pet_items_hold");
    Tap("PetWearItemUI/ConfirmButton");
    WaitUntilGone("PetWearItemUI");
    Settle();
    EXPECT_EQ(FirstPet()->carryItemId, 300003U);
    Tap("PetMainContainer/CarryItemButton");
    WaitFor("PetWearItemUI/TalkOffButton");
    Tap("PetWearItemUI/TalkOffButton");
    Settle();
    EXPECT_EQ(FirstPet()->carryItemId, 0U);

    // A skill machine puts a new skill in the place of a chosen one. The pet window's scripts open it.
    Gm(Format("additem {0} 1", kBarrelRollScroll));
    Settle();
    SkillMachineUI::Instance().ShowUI();
    WaitFor("SkillMachineUI/LeftContainer/LearnButton");
    Shot("pet_items_skill_machine");
    Tap("SkillMachineUI/LeftContainer/LearnButton");
    WaitFor("LearnSkillUI/SkillWidget1");
    Shot("pet_items_skill_to_forget");
    // Read before the choice is made, because the same slot holds the new skill afterwards. The
    // later comparison with kBarrelRoll proves that the wait did not pass merely because the pet
    // knew the skill from the start.
    const std::uint32_t forgotten = FirstPet()->skillInfo[0]->skillId;
    Tap("LearnSkillUI/SkillWidget1");
    WaitForText("Forget Headlong?");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the new skill", [] { return FirstPet()->skillInfo[0]->skillId == kBarrelRoll; });
    EXPECT_NE(forgotten, kBarrelRoll);
    WaitUntilGone("LearnSkillUI");
    WaitForText("has learned Barrel Roll");
    Tap("SystemTipsUI/Container/NextButton");
    WaitUntilGone("SystemTipsUI");

    Tap("PetNewUI/BackContainer/BackButton");
    WaitUntilGone("PetNewUI");

    // A power-point item on a chosen skill, from the bag.
    WaitFor("MainIconUI/BagButton");
    Tap("MainIconUI/BagButton");
    WaitFor("BagUI/160100122");
    Tap("BagUI/160100122");
    Tap("BagUI/ItemInfoContainer/UseButton");
    WaitFor("PetItemUseUI/PetWidget1");
    Tap("PetItemUseUI/PetWidget1");
    Shot("pet_items_choose_pet");
    Tap("PetItemUseUI/OKButton");
    WaitFor("SkillItemUseUI/SkillWidget2");
    Shot("pet_items_choose_skill");
    // Widget numbers start at 1 and skillInfo at 0, so SkillWidget2 is skillInfo[1]. The skill
    // machine changed skillInfo[0], which leaves this slot out of that step.
    const std::uint32_t before = FirstPet()->skillInfo[1]->maxPP;
    Tap("SkillItemUseUI/SkillWidget2");
    WaitForText("can go a little further now");
    // Feeding sent the same message type, so the last request is the right one only once the text
    // above has shown that this use went through.
    const auto request = Server().Wire().Last<MSG::MsgUseItemReq>(MSG_USE_ITEM_REQ);
    EXPECT_EQ(std::tuple(request->itemId, request->param1, request->param2, request->param3),
              std::tuple(kDeepBreath, 1U, 1U, 1U));
    EXPECT_GT(FirstPet()->skillInfo[1]->maxPP, before);
    Shot("pet_items_skill");
}

}  // namespace
}  // namespace wm
