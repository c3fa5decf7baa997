#pragma once

#include "engine/base/list.h"
#include "pets/info/pet_info_module.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetTrainPetExchangeItemRes;
}

namespace wm {

class Label;
class PetTrainAttrWidget;
class PetTrainBreakContainer;
class PetTrainUpLvContainer;

/// The training page of the pet window: the six stats with their training levels, the training of the chosen
/// one or the break-through to the next stage, and the stats now and fully trained.
class PetTrainInfoModule : public IPetFunctionInfoModule {
public:
    explicit PetTrainInfoModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    struct ValueRow {
        Handle<Label> now;
        Handle<Label> trained;
    };

    void RefreshShown() override { refreshImple(); }
    void refreshImple();
    void ShowValues();
    void SelectStat(ePetValueType stat);
    void onTrainLvUp(ePetValueType stat);
    void onOneKeyTrainLvUp(ePetValueType stat);
    void OnTrainBreak();

    Handle<Node> numericContainer;
    Handle<Node> topContainer;
    Handle<Node> breakEffectPointGO;
    List<Ref<PetTrainAttrWidget>> attrWidgets;
    List<ValueRow> attrLabels;
    Ref<PetTrainUpLvContainer> upLvContainer;
    Ref<PetTrainBreakContainer> breakContainer;
    ePetValueType selectAttrType = ePetValueType::ePVT_Hp;
};

}  // namespace wm
