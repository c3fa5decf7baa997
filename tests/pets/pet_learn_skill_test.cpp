/*
 * Drives the skill-learning prompt, its queue and the skill machine against a sandbox server,
 * through taps, shown text and the requests on the wire. Most tests hand pets and learnable skills
 * to the queue, open the prompt, and then compare what the window shows with the pet that PetMgr
 * holds. Settle() lets the client's own work finish, while Settle(server) also lets a request
 * reach the server and its reply come back, so checks on taught skills must follow the second.
 * Time moves only through RunFor, which is how the finish delay and the announcements run out.
 */
#include <gtest/gtest.h>

#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/info/pet_skill_info_module.h"
#include "pets/pet_mgr.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "pets/skills/learn_skill_ui.h"
#include "pets/skills/skill_machine_ui.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/skill.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::uint32_t kKilnBlast = 1017;
constexpr std::uint32_t kMillrace = 1020;
constexpr std::uint32_t kBarrelRoll = 1012;
constexpr std::uint32_t kBarrelRollScroll = 200001;

// isNeedReplace decides the path an entry takes: true asks through the prompt which skill has to
// go, false stands for a skill already taught and only announces it.
Ref<MSG::MsgPetLearnSkillInfo> Learnable(std::uint32_t skillId, bool isNeedReplace) {
    const auto skill = MakeRef<MSG::MsgPetLearnSkillInfo>();
    skill->skillId = skillId;
    skill->isNeedReplace = isNeedReplace;
    return skill;
}

bool Knows(const Pet& pet, std::uint32_t skillId) {
    return pet->skillInfo.Any([skillId](const auto& known) { return known->skillId == skillId; });
}

/// The first Cindlamb with two skills, and a Cindlamb of level 24 that knows four.
class PetLearnSkillGallery : public test::SandboxWindowTest {
protected:
    // Two scrolls of item 200001 are given because the last test uses one up and then needs
    // another to try the same skill again.
    PetLearnSkillGallery() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "openfunc 1");
            sandbox::RunGmCommand(session, "addpet 4 20");
            sandbox::RunGmCommand(session, "additem 200001 2");
            sandbox::RunGmCommand(session, "additem 200003 1");
        });
    }

    /// The main scene's window queue would open it; there is no main scene here.
    void OpenPrompt() {
        // The entries have to be queued before this is called. The first Settle lets the queue act
        // on them before the window is shown.
        Settle();
        LearnSkillUI::Instance().SetVisible(true);
        Settle();
    }

    // Both look the pet up by team slot, counted from 1, at every call, so a check made after a
    // reply reads what the manager holds by then.
    static Pet Young() { return PetMgr::Instance().GetTeamPetInfo(1); }
    static Pet Grown() { return PetMgr::Instance().GetTeamPetInfo(2); }

    Ref<MSG::MsgPetTeamSelectNewSkillReq> LastChoice() {
        return server.Wire().Last<MSG::MsgPetTeamSelectNewSkillReq>(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ);
    }

    LearnNewSkillMgr& skills = LearnNewSkillMgr::Instance();
};

TEST_F(PetLearnSkillGallery, PromptsComeLastGivenFirstAndTheFinishRunsOnceAtTheEnd) {
    ASSERT_EQ(Grown()->skillInfo.Count(), 4);
    int finished = 0;
    // Grown is given last and so is prompted first. Young's Millrace needs no replacement and
    // waits behind it, which puts both kinds of entry through one queue.
    skills.NewLearnSkill({LearnNewSkillPetInfo{Young(), {Learnable(kMillrace, false)}},
                          LearnNewSkillPetInfo{Grown(), {Learnable(kKilnBlast, true)}}},
                         [&finished] { ++finished; });
    OpenPrompt();
    ASSERT_TRUE(LearnSkillUI::Instance().IsVisible()) << "the last given comes first";
    EXPECT_TRUE(Shows("It wants to learn Kiln Blast"));
    // The expected sprite name is built from the skill's Type in the config table, so the check
    // follows the table rather than a fixed picture.
    const auto typeCard = [this](const char* line, std::uint32_t skillId) {
        const Handle<Sprite> card = Find(Format("LearnSkillUI/{0}/BgSprite", line))->Get<Sprite>();
        const Ref<SkillConfig> row = SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
        EXPECT_EQ(card->SpriteName(), Format("Petdy{0}", static_cast<int>(row->Type))) << line;
    };
    typeCard("LeanSkillWidget", kKilnBlast);
    // The lines are numbered from 1 and skillInfo from 0, so SkillWidget1 shows skillInfo[0].
    typeCard("SkillWidget1", Grown()->skillInfo[0]->skillId);
    ShotAtEveryShape("pet_learn_skill");

    Tap("LearnSkillUI/GiveButton");
    Settle();
    TapText("OK");
    Settle(server);
    ASSERT_TRUE(LastChoice());
    // Index 0 stands for giving up the new skill. A replaced skill is sent by its line number, as
    // the 2 in the forgetting test shows.
    EXPECT_EQ(LastChoice()->index, 0U);
    EXPECT_EQ(LastChoice()->skillId, kKilnBlast);
    EXPECT_FALSE(Knows(Grown(), kKilnBlast));
    EXPECT_FALSE(Shows("has learned Kiln Blast")) << "a skill given up is not announced";

    // The answered prompt holds the queue for this delay, and only then does the next entry get
    // its turn.
    RunFor(LearnSkillUI::kFinishDelaySeconds);
    Settle();
    EXPECT_TRUE(Shows("Cindlamb has learned Millrace!")) << "taught already, so only announced";
    // The announcement of Millrace is still running here. The callback waits for the last entry to
    // end, not merely to begin.
    EXPECT_EQ(finished, 0);
    RunFor(LearnNewSkillMgr::kAnnounceSeconds);
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(skills.GetQueue().empty());
    EXPECT_FALSE(LearnSkillUI::Instance().IsVisible());
}

TEST_F(PetLearnSkillGallery, ALogoutLeavesTheQueueToRunOut) {
    int finished = 0;
    // Neither skill needs a replacement, so the queue runs on announcements alone and OpenPrompt
    // is not called.
    skills.NewLearnSkill({LearnNewSkillPetInfo{Young(), {Learnable(kMillrace, false)}},
                          LearnNewSkillPetInfo{Grown(), {Learnable(kBarrelRoll, false)}}},
                         [&finished] { ++finished; });
    Settle();
    ASSERT_TRUE(Shows("has learned Barrel Roll"));
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Login, eGameStage::eGS_Main);
    Settle();
    // The entry being announced stays in the queue until its time is up, so both still count here.
    EXPECT_EQ(skills.GetQueue().Count(), 2);
    // Each of the two entries takes one announcement time, hence twice that to empty the queue.
    RunFor(2 * LearnNewSkillMgr::kAnnounceSeconds);
    Settle();
    EXPECT_TRUE(skills.GetQueue().empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(PetLearnSkillGallery, AForgottenSkillMakesRoomAndAPetGoneFromTheTeamIsSkipped) {
    // Read before the exchange, since the id is gone from the pet afterwards. Entry 1 is the skill
    // on SkillWidget2, the line tapped below.
    const std::uint32_t forgotten = Grown()->skillInfo[1]->skillId;
    const auto stranger = MakeRef<MSG::MsgPetInfo>();
    stranger->petObjId = 424242;
    // The stranger is given last and so comes up first. It has to be skipped before Grown's prompt
    // can appear, and no finish callback is passed this time.
    skills.NewLearnSkill({LearnNewSkillPetInfo{Grown(), {Learnable(kKilnBlast, true)}},
                          LearnNewSkillPetInfo{stranger, {Learnable(kMillrace, true)}}});
    OpenPrompt();
    ASSERT_TRUE(LearnSkillUI::Instance().IsVisible()) << "the stranger's prompt is dropped";
    Tap("LearnSkillUI/SkillWidget2");
    Settle();
    EXPECT_TRUE(Shows("Forget "));
    TapText("OK");
    Settle(server);
    EXPECT_EQ(LastChoice()->index, 2U);
    EXPECT_TRUE(Knows(Grown(), kKilnBlast));
    EXPECT_FALSE(Knows(Grown(), forgotten));
    EXPECT_TRUE(Shows("Cindlamb has learned Kiln Blast!"));
    RunFor(LearnSkillUI::kFinishDelaySeconds);
    Settle();
    EXPECT_TRUE(skills.GetQueue().empty());
}

TEST_F(PetLearnSkillGallery, APressedLineRestsUntilTheReplyAlsoWhenTheForgetIsDeclined) {
    skills.NewLearnSkill({LearnNewSkillPetInfo{Grown(), {Learnable(kKilnBlast, true)}}});
    OpenPrompt();
    // The button is kept from before the question box opens, so the last check asks the very line
    // that was pressed.
    const Handle<Button> line = Find("LearnSkillUI/SkillWidget2")->Get<Button>();
    Tap(line->GetNode());
    Settle();
    Tap("MessageBoxUI/NoButton");
    Settle(server);
    // Declining sends nothing, so no reply comes to free the line, and it stays held.
    EXPECT_EQ(server.Wire().Count(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ), 0);
    EXPECT_FALSE(line->IsInteractable());
}

TEST_F(PetLearnSkillGallery, TheSkillDetailIsHiddenOnlyAtSetUpAndByItsOwnShade) {
    skills.NewLearnSkill({LearnNewSkillPetInfo{Grown(), {Learnable(kKilnBlast, true)}}});
    OpenPrompt();
    // The same widget is kept while the window is hidden and shown again, so the later checks see
    // whether its own visibility survived.
    const Ref<PetSkillInfoWidget> detail = LearnSkillUI::Instance().GetPetSkillInfoWidget();
    ASSERT_FALSE(detail->IsVisible());
    Tap("LearnSkillUI/SkillWidget1/InfoButton");
    Settle();
    ASSERT_TRUE(detail->IsVisible());
    LearnSkillUI::Instance().SetVisible(false);
    Settle();
    OpenPrompt();
    EXPECT_TRUE(detail->IsVisible()) << "opening again leaves it as it was";
    Tap("LearnSkillUI/SkillInfoContainer/BlurButton");
    Settle();
    EXPECT_FALSE(detail->IsVisible());
}

TEST_F(PetLearnSkillGallery, AScrollOfTheFamilyTeachesIntoAFreeSlotAndAKnownSkillIsRefused) {
    PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    Settle();
    SkillMachineUI::Instance().ShowUI();
    Settle();
    EXPECT_TRUE(Shows("Barrel Roll"));
    EXPECT_FALSE(Shows("Ribbon Current")) << "a Flame family cannot learn a Tide skill";
    // The cells of the table are named after the scroll's item id.
    const Handle<Node> cell = Find("SkillMachineUI/Scroll View/Table/200001");
    EXPECT_EQ(cell->Get<Sprite>("BgSprite")->SpriteName(), "Petdy1") << "the plate of the skill's type";
    EXPECT_TRUE(cell->Get<Button>()->Enabled());
    ShotAtEveryShape("pet_skill_machine");

    Tap("SkillMachineUI/LeftContainer/LearnButton");
    OpenPrompt();
    EXPECT_FALSE(SkillMachineUI::Instance().IsVisible());
    // Both counts are taken before the tap. With two skills known, the first free line is
    // SkillWidget3, and held - 1 then proves that exactly one scroll was spent.
    const int known = Young()->skillInfo.Count();
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(kBarrelRollScroll);
    Tap(Format("LearnSkillUI/SkillWidget{0}", known + 1));
    Settle(server);
    // Teaching from a scroll travels as an item use, not as the skill choice that LastChoice()
    // reads.
    const auto used = server.Wire().Last<MSG::MsgUseItemReq>(MSG_USE_ITEM_REQ);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->itemId, kBarrelRollScroll);
    EXPECT_EQ(used->param3, 0U) << "an empty slot replaces nothing";
    EXPECT_TRUE(Knows(Young(), kBarrelRoll));
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kBarrelRollScroll), held - 1);
    RunFor(LearnSkillUI::kFinishDelaySeconds);
    Settle();
    EXPECT_FALSE(LearnSkillUI::Instance().IsVisible());
    EXPECT_TRUE(Shows("Cindlamb has learned Barrel Roll!"));
    Tap("SystemTipsUI/Container/NextButton");
    Settle();

    SkillMachineUI::Instance().ShowUI();
    Settle();
    Tap("SkillMachineUI/LeftContainer/LearnButton");
    Settle();
    EXPECT_TRUE(Shows("Cindlamb already knows Barrel Roll."));
    EXPECT_FALSE(LearnSkillUI::Instance().IsVisible());
    // The count is still the one from the first lesson, so the refusal came without a second
    // request.
    EXPECT_EQ(server.Wire().Count(MSG_USE_ITEM_REQ), 1);
}

}  // namespace
}  // namespace wm
