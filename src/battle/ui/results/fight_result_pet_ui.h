#pragma once

#include "engine/base/task.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetAddExpTotalInfo;
}

namespace wm {

class ExpFill;
class FightRoom;
class Label;
class PetIconWidget;
class PetInfo;
class ProgressBar;

/// One pet of a battle's result, with the experience it gained. The layout style `result_pet` fits it.
class FightResultPetUI : public UIView {
public:
    FightResultPetUI(Handle<Node> node, bool isPlaySound);

    /// Without experience.
    void Show(const Ref<PetInfo>& pet);

    /// A pet that is not in the battle is not shown.
    void Show(const Ref<MSG::MsgPetAddExpTotalInfo>& growth);

    void Clear();
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsAddExping() const { return filling.IsRunning(); }

private:
    Task Fill(ExpFill fill, Handle<FightRoom> room);
    void Draw(const ExpFill& fill);
    void Celebrate(const FightRoom& room);

    bool isPlaySound;
    Ref<PetIconWidget> petIconWidget;
    Handle<Label> lvNumberLabel;
    Handle<ProgressBar> expProgressBar;
    TaskHandle filling;
};

/// The team's six rows, under "PetInfoContainer". Only the first plays sounds.
class FightResultPetRows : public UIView {
public:
    explicit FightResultPetRows(Handle<Node> node);

    /// False, with nothing changed, when there are more entries than rows.
    template <class Entry>
    bool Show(const List<Entry>& entries) {
        if (entries.Count() > resultPetList.Count()) {
            return false;
        }
        for (int index = 0; index < resultPetList.Count(); ++index) {
            resultPetList[index]->Clear();
            resultPetList[index]->SetVisible(false);
            if (entries.HasIndex(index)) {
                resultPetList[index]->Show(entries[index]);
            }
        }
        Arrange();
        return true;
    }

    bool IsAddExping() const;

private:
    void Arrange();

    List<Ref<FightResultPetUI>> resultPetList;
};

}  // namespace wm
