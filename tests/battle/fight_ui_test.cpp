#include "battle/ui/fight_ui.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_hunting_ui.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_power_tip_ui.h"
#include "battle/ui/fight_press_tips.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_app.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "support/game/battle_test.h"

namespace wm {
namespace {

/// Shows that take no time.
constexpr char kShows[] = R"(
    local Open = class('Hot.FightOpenShowRoomModule')
    function Open:Construct(room) end
    function Open:Start(done) done() end
    local Command = class('Hot.FightCommandShowRoomModule')
    function Command:Construct(room, allDone) end
    function Command:IsHandling() return false end
)";

class FightWindow : public test::BattleTest {
protected:
    FightWindow() {
        ILApp::Instance().Start(kShows);
        FightUI::Instance().Init();
        FightHuntingUI::Instance().Init();
    }

    void Choose(const MSG::FightBegin& begin = WildBegin()) {
        EnterBattle(begin);
        SwitchState(eFightRoomState::eFRS_SelectCommand);
        RunFor(1);
    }
};

using FightWindowGallery = FightWindow;

TEST_F(FightWindow, TheHitPointBarChangesColourByBand) {
    Choose();
    const auto info = FightUI::Instance().GetPetUIContainer(kWildPetId);
    const auto bar = info->GetSceneNode()->Get<Sprite>("HpContainer/HpProgressBar/ForeGroundSprite");
    for (const auto& [hp, sprite] :
         {std::pair{29, "XueTiao_Hong"}, {30, "XueTiao_Huang"}, {50, "XueTiao_Lv"}}) {
        info->SetHp(hp, 100);
        EXPECT_EQ(bar->SpriteName(), sprite);
    }
}

TEST_F(FightWindow, LinesShowInTurnAndFinishOnce) {
    Choose();
    int finished = 0;
    FightInfoUI::Instance().AddText(List<std::string>{"One", "Two"}, [&] { ++finished; });
    RunFor(0.5F);
    EXPECT_TRUE(Shows("One"));
    Tap("FightInfoUI/NextButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Two"));
    EXPECT_EQ(finished, 0);
    RunFor(FightInfoUI::kLineSeconds);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shows("Two"));
}

TEST_F(FightWindowGallery, WildBattle) {
    Choose();
    const Ref<PetInfo> pet = FightMgr::Instance().GetFightRoom()->GetPetByPetId(1);
    FightUI::Instance().GetPetUIContainer(kWildPetId)->SetHp(24, 60);
    Step(3);
    ShotAtEveryShape("fight_skills");

    FightSkillPressUI::Instance().ShowUI({135, 0, 0}, 1015);
    FightPetPressUI::Instance().Show({-390, 0, 0}, pet);
    Settle();
    Shot("fight_tips");
    FightSkillPressUI::Instance().SetVisible(false);
    FightPetPressUI::Instance().SetVisible(false);

    Tap("FightInfoContainer2/PetDetailInfoButton");
    FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_SkillNoPPValue", "Headlong");
    RunFor(1);
    Shot("fight_details");
}

TEST_F(FightWindowGallery, Phrases) {
    Choose();
    MSG::MsgFightSendEmojiRes reply;
    reply.emoji = 8;
    Receive(MSG_FIGHT_SEND_EMOJI_RES, reply);
    Step();
    EXPECT_TRUE(Shows("Nice move!"));
    Show<FightDialogUI>();
    Shot("fight_phrases");
}

TEST_F(FightWindowGallery, Hunt) {
    MSG::FightBegin begin = WildBegin();
    begin.roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Hunting);
    Choose(begin);
    EXPECT_FALSE(FightUI::Instance().IsVisible());
    Shot("fight_hunt");
}

TEST_F(FightWindowGallery, PowerTip) {
    FightPowerTipUI::Instance().ShowUI(1000, 1200, 0.9F);
    RunFor(0.8F);
    EXPECT_TRUE(Shows("+200"));
    Shot("fight_power_tip");
}

}  // namespace
}  // namespace wm
