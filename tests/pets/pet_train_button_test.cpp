/*
 * Drives PetTrainAttrWidget over a hand-built button, with pets made to the exact stage, sub-stage
 * and training level that a check needs. Refresh compares a pet with the one given before it, so
 * the order of the calls within a test is part of what is tested.
 */
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

using enum ePetValueType;

class PetTrainButton : public test::SandboxWindowTest {
protected:
    PetTrainButton() {
        Build(R"(<Panel><Button name="Stat" sprite="XIN_bai" size="96 96">
            <Sprite name="SelectSprite"/><Sprite name="BackSprite"><Label name="Label"/></Sprite>
            <Sprite name="DownSprite"><Label name="NumLabel"/></Sprite></Button></Panel>)");
    }

    // Each training entry gets the same level, so the number on the badge does not depend on which
    // stat the widget watches.
    Ref<MSG::MsgPetInfo> Pet(std::uint64_t id, std::uint32_t stage, std::uint32_t sub, std::uint32_t level) {
        const auto pet = sandbox::MakePet(server, 4, 10);
        pet->petObjId = id;
        pet->petTrainDegreeInfo->degree = stage;
        pet->petTrainDegreeInfo->subDegree = sub;
        for (const Ref<MSG::MsgPetTrainInfo>& entry : pet->petTrainInfo) {
            entry->level = level;
        }
        return pet;
    }
};

TEST_F(PetTrainButton, TheIconNamesTheStatAndStageAndTheBadgeTheSubStage) {
    EXPECT_EQ(PetTrainAttrWidget::SpriteName(ePVT_Attack, 3), "JIAN_lan");
    EXPECT_EQ(PetTrainAttrWidget::SpriteName(ePVT_Speed, 5), "XIE_cheng");
    EXPECT_EQ(PetTrainAttrWidget::SpriteName(ePVT_Hp, 0), "") << "no stage 0";
    EXPECT_EQ(PetTrainAttrWidget::SpriteName(ePVT_Hp, 6), "");

    PetTrainAttrWidget attack(Find("Stat"), ePVT_Attack, nullptr);
    attack.Refresh(Pet(1, 3, 0, 2));
    EXPECT_EQ(Get<Sprite>("Stat")->SpriteName(), "JIAN_lan");
    EXPECT_FALSE(Find("Stat/BackSprite")->ActiveSelf());

    // Both widgets drive the same nodes. The attack icon left by the first one makes XIN_bai a
    // real change here, and not just the sprite from the layout.
    PetTrainAttrWidget hp(Find("Stat"), ePVT_Hp, nullptr);
    hp.Refresh(Pet(1, 1, 2, 2));
    EXPECT_EQ(Get<Sprite>("Stat")->SpriteName(), "XIN_bai");
    EXPECT_EQ(TextOf("Stat/BackSprite/Label"), "+2");
    EXPECT_EQ(Get<Sprite>("Stat/BackSprite")->SpriteName(), "TX_PJ1");
}

TEST_F(PetTrainButton, ALevelChangeIsReportedOnceAndNeverForANewPet) {
    int reports = 0;
    PetTrainAttrWidget hp(Find("Stat"), ePVT_Hp, nullptr);
    hp.SetOnLvUp([&reports](ePetValueType) { ++reports; });
    // The four calls give level 2, level 3, level 3 again, then pet 2 at level 5. Only the second
    // is a rise within one pet, so the counter stops at 1.
    hp.Refresh(Pet(1, 1, 0, 2));
    hp.Refresh(Pet(1, 1, 0, 3));
    hp.Refresh(Pet(1, 1, 0, 3));
    EXPECT_EQ(reports, 1);
    hp.Refresh(Pet(2, 1, 0, 5));
    EXPECT_EQ(reports, 1) << "another pet";
    EXPECT_EQ(TextOf("Stat/DownSprite/NumLabel"), "5/5");
}

}  // namespace
}  // namespace wm
