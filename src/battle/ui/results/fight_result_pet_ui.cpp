/*
 * Shows a team of pets as rows and runs each row's experience bar from its old to its new value.
 * FightResultPetRows clears and hides each row, then hands it an entry, and a row makes itself
 * visible only when its pet is found. A row with experience starts a Fill task that advances an
 * ExpFill and draws it once a frame. The task's handle is what Clear stops and what IsAddExping
 * asks.
 */
#include "battle/ui/results/fight_result_pet_ui.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/results/exp_fill.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/tween/tweener.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_growth.pb.h"

namespace wm {
namespace {

constexpr int kRowCount = 6;
constexpr float kFillDelay = 0.35F;

}  // namespace

FightResultPetUI::FightResultPetUI(Handle<Node> node, bool isPlaySound)
    : UIView(std::move(node)),
      isPlaySound(isPlaySound),
      petIconWidget(MakeRef<PetIconWidget>(BindNode("PetIcon"), false)),
      lvNumberLabel(Bind<Label>("LvLabel/LvNumberLabel")),
      expProgressBar(Bind<ProgressBar>("ExpProgressBar")) {}

void FightResultPetUI::Show(const Ref<PetInfo>& pet) {
    // Nothing is touched here, so a row that was cleared and hidden beforehand stays that way.
    if (!pet || !pet->GetPetCfg()) {
        return;
    }
    petIconWidget->Refresh(pet->GetPetCfg()->ID, pet->GetStar(), pet->GetLevel(), pet->GetSex(),
                           pet->IsShiny(), pet->GetDegreeQuaility());
    // The row has a level of its own, which rises with the bar.
    ShowIfPresent("PetIcon/LvLabel", false);
    lvNumberLabel->SetText(std::to_string(pet->GetLevel()));
    expProgressBar->GetNode()->SetActive(false);
    SetVisible(true);
}

void FightResultPetUI::Show(const Ref<MSG::MsgPetAddExpTotalInfo>& growth) {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room || !growth || !growth->changeInfo) {
        return;
    }
    // Comes before the pet is looked up, so a record of an unknown pet still stops the old fill
    // and empties the row.
    Clear();
    const Ref<PetInfo> pet = room->GetPetByPetId(growth->petId);
    if (!pet || !pet->GetPetCfg()) {
        return;
    }
    // This hides the bar and writes the pet's own level, so the bar is switched on and the fill
    // drawn afterwards. A pet that went from 12 to 14 thus starts out showing 12.
    Show(pet);
    const MSG::MsgPetAddExpInfo& change = *growth->changeInfo;
    const ExpFill fill(ExpFill::CurveOf(pet->GetPetCfg()->ID), {change.fromLv, change.fromExp},
                       {change.toLv, change.toExp});
    expProgressBar->GetNode()->SetActive(true);
    Draw(fill);
    if (!fill.IsDone()) {
        // The fill is passed by value, since the local one is gone when this method returns and
        // the task runs on.
        filling = StartTask(Fill(fill, room.Get()), this);
    }
}

void FightResultPetUI::Clear() {
    // Stopped first, or the running task would draw over the emptied row on its next frame.
    filling.Stop();
    lvNumberLabel->SetText({});
    ShowIfPresent("LvUpSprite", false);
    expProgressBar->SetValue(0);
}

Task FightResultPetUI::Fill(ExpFill fill, Handle<FightRoom> room) {
    co_await Seconds(kFillDelay);
    // The battle may end while the bar is still moving, and Celebrate needs the room, so it is
    // tested before each step.
    while (room && !fill.IsDone()) {
        if (fill.Advance(Time::DeltaTime())) {
            Celebrate(*room);
        }
        Draw(fill);
        co_await NextFrame();
    }
}

void FightResultPetUI::Draw(const ExpFill& fill) {
    expProgressBar->SetValue(fill.Share());
    lvNumberLabel->SetText(std::to_string(fill.Level()));
}

void FightResultPetUI::Celebrate(const FightRoom& room) {
    if (isPlaySound) {
        ExpFill::PlayLevelUpSounds(room);
    }
    const Handle<Tweener> pop = Bind<Tweener>("LvLabel/LvNumberLabel");
    // Rewound so that a second level gained during the pop starts it again. The sprite below stays
    // on until Clear.
    pop->ResetToBeginning();
    pop->PlayForward();
    ShowIfPresent("LvUpSprite", true);
}

FightResultPetRows::FightResultPetRows(Handle<Node> node) : UIView(std::move(node)) {
    for (int number = 1; number <= kRowCount; ++number) {
        // Row 1 sits at index 0 and is the one that gets the sounds, so several pets levelling
        // together do not play them over each other.
        resultPetList.push_back(MakeRef<FightResultPetUI>(
            BindNode(Format("PetInfoContainer/PetButton{0}", number)), number == 1));
    }
}

bool FightResultPetRows::IsAddExping() const {
    return std::ranges::any_of(resultPetList,
                               [](const Ref<FightResultPetUI>& row) { return row->IsAddExping(); });
}

void FightResultPetRows::Arrange() {
    // Rows have just been shown or hidden, so the grid has to close the gaps.
    Bind<Grid>("PetInfoContainer")->RequestReposition();
}

}  // namespace wm
