/*
 * Follows a meeting with a trainer who starts a battle on sight: the mark, the spoken lines, the
 * battle and the parting words, after which the trainer no longer wants to fight. The fixture
 * brings the player as far as the mark, and both tests go on from there.
 */
#include "battle/fight_mgr.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kTrainer = 100007;
constexpr Vec2 kNextLine{0, -380};
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";

/// Walks up to the trainer, eager to fight, until its mark shows.
class EyeMeetJourney : public test::Journey {
protected:
    void MeetTheTrainersEye() {
        EnterWorld();
        WaitUntil("the trainer, eager to fight", [] {
            // The trainer may not be in the scene yet, so its object is checked before its id is
            // read.
            return Npc(kTrainer) && NpcFightMgr::Instance().IsNpcInFightState(Npc(kTrainer)->GetID());
        });
        // Walking up to the trainer crosses its radar before the player gets there.
        TapNpc(kTrainer);
        WaitFor("ExclamationWidget/MarkSprite");
        RunFor(0.4F);
    }
};

TEST_F(EyeMeetJourney, EyeMeet) {
    MeetTheTrainersEye();
    Shot("eye_meet_mark");
    EXPECT_FALSE(NpcFightMgr::Instance().IsCanFight()) << "the battle waits for the show";
    WaitForText("Show me!");
    Shot("eye_meet_lines");
    // The walk began with a tap on the trainer, yet the meeting must send a single command.
    EXPECT_EQ(Server().Wire().Count(MSG_NPC_SELECT_COMMAND_REQ), 1);
    TapAt(kNextLine);

    WaitFor(kFirstSkill);
    Shot("eye_meet_battle");
    Gm("endfight");
    LeaveBattle();
    WaitForText("Well fought.");
    Shot("eye_meet_defeated");
    TapAt(kNextLine);
    WaitUntil("the trainer at peace",
              [] { return !NpcFightMgr::Instance().IsNpcInFightState(Npc(kTrainer)->GetID()); });
}

using EyeMeetGallery = EyeMeetJourney;

TEST_F(EyeMeetGallery, ExclamationMark) {
    MeetTheTrainersEye();
    ShotAtEveryShape("npc_exclamation_mark");
}

}  // namespace
}  // namespace wm
