#include "pets/lists/pet_attr_classify_ui.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"

namespace wm {
namespace {

constexpr char kAllTypesBox[] = "TopContainer/SelectButton";
constexpr char kAllRanksBox[] = "DownContainer/SelectButton";

std::string BoxOf(ePetAttributeType type) {
    return Format("CenterContainer/SelectButton{0}", static_cast<int>(type));
}

// The highest rank comes first.
std::string BoxOf(ePetRank rank) {
    return Format("DownContainer/SelectButton{0}",
                  static_cast<int>(ePetRank::ePR_Orange) + 1 - static_cast<int>(rank));
}

template <class T>
List<T> UpTo(T last) {
    List<T> values;
    for (int value = 1; value <= static_cast<int>(last); ++value) {
        values.push_back(static_cast<T>(value));
    }
    return values;
}

}  // namespace

WM_WINDOW(PetAttrClassifyUI);

List<ePetAttributeType> PetAttrClassifyUI::GetAllPetAttributeTypes() {
    return UpTo(ePetAttributeType::ePAT_Cnt);
}

List<ePetRank> PetAttrClassifyUI::GetAllPetRanks() {
    return UpTo(ePetRank::ePR_Orange);
}

void PetAttrClassifyUI::Show(Ref<List<ePetAttributeType>> types, Ref<List<ePetRank>> ranks,
                             Action<> onConfirmed) {
    if (!CheckLoadResource() || !types || !ranks) {
        return;
    }
    filterAttributeTypes = std::move(types);
    filterRanks = std::move(ranks);
    onConfirm = std::move(onConfirmed);
    RefreshTicks();
    SetVisible(true);
}

template <class T>
void PetAttrClassifyUI::BindBoxes(std::string_view allPath, const List<T>& all, Ref<List<T>>& chosen) {
    OnClick(allPath, [this, all, &chosen] {
        *chosen = chosen->Count() == all.Count() ? List<T>() : all;
        RefreshTicks();
    });
    for (const T value : all) {
        OnClick(BoxOf(value), [this, value, &chosen] {
            if (!chosen->Remove(value)) {
                chosen->push_back(value);
            }
            RefreshTicks();
        });
    }
}

template <class T>
void PetAttrClassifyUI::ShowTicks(std::string_view allPath, const List<T>& all, const List<T>& chosen) {
    ShowIfPresent(Format("{0}/NewSprite", allPath), chosen.Count() == all.Count());
    for (const T value : all) {
        ShowIfPresent(BoxOf(value) + "/NewSprite", chosen.Contains(value));
    }
}

void PetAttrClassifyUI::OnInitUICtrl() {
    BindBoxes(kAllTypesBox, GetAllPetAttributeTypes(), filterAttributeTypes);
    BindBoxes(kAllRanksBox, GetAllPetRanks(), filterRanks);
    for (int type = 1; type <= static_cast<int>(ePetAttributeType::ePAT_Cnt); ++type) {
        const std::string chip = Format("CenterContainer/AttrSprite{0}", type);
        PetTool::SetAttrSprite(Bind<Sprite>(chip), type);
        PetTool::SetAttrLabel(Bind<Label>(chip + "/NameLabel"), type);
    }
    for (const ePetRank rank : GetAllPetRanks()) {
        PetTool::SetPetRankSprite(Bind<Sprite>(BoxOf(rank) + "/RankSprite"), rank);
    }
    OnClick("BlackMasking/NextButton", [this] {
        onConfirm();
        SetVisible(false);
    });
}

void PetAttrClassifyUI::RefreshTicks() {
    ShowTicks(kAllTypesBox, GetAllPetAttributeTypes(), *filterAttributeTypes);
    ShowTicks(kAllRanksBox, GetAllPetRanks(), *filterRanks);
}

}  // namespace wm
