#pragma once

#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// Where the player ticks the types and ranks that a list of pets shows.
class PetAttrClassifyUI : public TBaseUI<PetAttrClassifyUI> {
public:
    static List<ePetAttributeType> GetAllPetAttributeTypes();
    static List<ePetRank> GetAllPetRanks();

    /// Each tick edits the caller's lists at once.
    void Show(Ref<List<ePetAttributeType>> types, Ref<List<ePetRank>> ranks, Action<> onConfirmed);

protected:
    void OnInitUICtrl() override;

private:
    template <class T>
    void BindBoxes(std::string_view allPath, const List<T>& all, Ref<List<T>>& chosen);
    template <class T>
    void ShowTicks(std::string_view allPath, const List<T>& all, const List<T>& chosen);
    void RefreshTicks();

    Ref<List<ePetAttributeType>> filterAttributeTypes;
    Ref<List<ePetRank>> filterRanks;
    Action<> onConfirm;
};

}  // namespace wm
