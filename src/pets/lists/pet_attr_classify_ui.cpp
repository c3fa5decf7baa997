/*
 * Runs a window of check boxes that edits two lists owned by its caller, one of attribute types
 * and one of ranks. Opening it copies the lists into the marks; from then on each click changes a
 * mark first and the shared list right after. Each group also has a box for all, which is
 * recomputed after every single click and overwrites the whole group when clicked itself.
 * Confirming only notifies the caller and hides the window, as the lists are already up to date.
 */
#include "pets/lists/pet_attr_classify_ui.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"

namespace wm {
namespace {

// The top rank's number doubles as the number of rank boxes, which relies on ranks running from 1
// without gaps.
constexpr int kRankBoxes = static_cast<int>(ePetRank::ePR_Orange);

// Gives 1 up to and including last, leaving out 0. The enum must have no gaps, since every number
// between is cast to it.
template <class T>
List<T> UpTo(T last) {
    List<T> values;
    for (int value = 1; value <= static_cast<int>(last); ++value) {
        values.push_back(static_cast<T>(value));
    }
    return values;
}

// True for an empty group. An option without its check sprite reads as unchecked and so makes this
// false.
bool AllChecked(const List<Ref<PetAttrClassifyOptionButton>>& options) {
    return std::ranges::all_of(
        options, [](const Ref<PetAttrClassifyOptionButton>& option) { return option->Checked(); });
}

// A box's value goes into the list when it is now checked, and one of it leaves when not.
template <class T>
void Follow(const PetAttrClassifyOptionButton& button, List<T>& chosen) {
    // The mark has already flipped when this runs, so it tells what to do with the value. New
    // values go to the end, which makes the list's order follow the clicks.
    const auto value = static_cast<T>(button.BindOption());
    if (button.Checked()) {
        chosen.push_back(value);
    } else {
        chosen.Remove(value);
    }
}

}  // namespace

PetAttrClassifyOptionButton::PetAttrClassifyOptionButton(Handle<Node> node, std::uint32_t bindOption,
                                                         Action<PetAttrClassifyOptionButton*> onClick)
    : UIView(std::move(node)), bindOption(bindOption), onClick(std::move(onClick)) {
    if (!parentGO) {
        return;
    }
    checkSprite = BindNode("NewSprite");
    OnClick({}, [this] {
        // Flipping before the callback lets the handlers read the new state from the button. The
        // member needs this-> because the constructor's parameter of the same name has been moved
        // from.
        Checked(!Checked());
        this->onClick(this);
    });
}

// The sprite's active flag is the only record of the state. Setting it does not run the callback,
// so Show and the handlers for all can set marks without touching the lists.
void PetAttrClassifyOptionButton::Checked(bool checked) {
    if (checkSprite) {
        checkSprite->SetActive(checked);
    }
}

WM_WINDOW(PetAttrClassifyUI);

List<ePetAttributeType> PetAttrClassifyUI::GetAllPetAttributeTypes() {
    return UpTo(ePetAttributeType::ePAT_Cnt);
}

List<ePetRank> PetAttrClassifyUI::GetAllPetRanks() {
    return UpTo(ePetRank::ePR_Orange);
}

void PetAttrClassifyUI::Show(Ref<List<ePetAttributeType>> types, Ref<List<ePetRank>> ranks,
                             Action<> onConfirmed) {
    // A missing list leaves the window as it was, because nothing is shown or stored before this
    // test.
    if (!CheckLoadResource() || !types || !ranks) {
        return;
    }
    SetVisible(true);
    filterAttributeTypes = std::move(types);
    filterRanks = std::move(ranks);
    onConfirm = std::move(onConfirmed);
    for (const Ref<PetAttrClassifyOptionButton>& option : attrOptions) {
        option->Checked(filterAttributeTypes->Contains(static_cast<ePetAttributeType>(option->BindOption())));
    }
    for (const Ref<PetAttrClassifyOptionButton>& option : rankOptions) {
        option->Checked(filterRanks->Contains(static_cast<ePetRank>(option->BindOption())));
    }
    // Worked out last, from the marks just set above.
    allCheckAttrOptionButton->Checked(AllChecked(attrOptions));
    allCheckRankOptionButton->Checked(AllChecked(rankOptions));
}

Ref<PetAttrClassifyOptionButton> PetAttrClassifyUI::Option(
    std::string_view path, std::uint32_t value,
    void (PetAttrClassifyUI::*onClick)(PetAttrClassifyOptionButton*)) {
    return MakeRef<PetAttrClassifyOptionButton>(parentGO->Find(path), value,
                                                Action<PetAttrClassifyOptionButton*>{this, onClick});
}

void PetAttrClassifyUI::OnInitUICtrl() {
    // The boxes for all carry 0, a value that UpTo never yields; their handlers look only at the
    // mark.
    allCheckAttrOptionButton = Option("TopContainer/SelectButton", 0, &PetAttrClassifyUI::onAllAttrClick);
    allCheckRankOptionButton = Option("DownContainer/SelectButton", 0, &PetAttrClassifyUI::onAllRankClick);
    for (const ePetAttributeType type : GetAllPetAttributeTypes()) {
        const int number = static_cast<int>(type);
        attrOptions.push_back(Option(Format("CenterContainer/SelectButton{0}", number), number,
                                     &PetAttrClassifyUI::onAttrOptionClick));
        const std::string chip = Format("CenterContainer/AttrSprite{0}", number);
        PetTool::SetAttrSprite(Bind<Sprite>(chip), number);
        PetTool::SetAttrLabel(Bind<Label>(chip + "/NameLabel"), number);
    }
    // The highest rank comes first.
    for (int box = 1; box <= kRankBoxes; ++box) {
        // Box numbers rise while ranks fall: with 5 ranks, box 1 would get rank 5 and box 5 rank
        // 1.
        const auto rank = static_cast<ePetRank>(kRankBoxes + 1 - box);
        const std::string path = Format("DownContainer/SelectButton{0}", box);
        rankOptions.push_back(
            Option(path, static_cast<std::uint32_t>(rank), &PetAttrClassifyUI::onRankOptionClick));
        PetTool::SetPetRankSprite(Bind<Sprite>(path + "/RankSprite"), rank);
    }
    OnClick("BlackMasking/NextButton", [this] {
        // The callback may be empty; the window closes either way.
        if (onConfirm) {
            onConfirm();
        }
        SetVisible(false);
    });
}

void PetAttrClassifyUI::onAttrOptionClick(PetAttrClassifyOptionButton* button) {
    Follow(*button, *filterAttributeTypes);
    allCheckAttrOptionButton->Checked(AllChecked(attrOptions));
}

void PetAttrClassifyUI::onRankOptionClick(PetAttrClassifyOptionButton* button) {
    Follow(*button, *filterRanks);
    allCheckRankOptionButton->Checked(AllChecked(rankOptions));
}

// Assigns through the reference so that the caller's own list changes. Pointing the reference at a
// new list would cut the caller off from the choice.
void PetAttrClassifyUI::onAllAttrClick(PetAttrClassifyOptionButton* button) {
    for (const Ref<PetAttrClassifyOptionButton>& option : attrOptions) {
        option->Checked(button->Checked());
    }
    *filterAttributeTypes = button->Checked() ? GetAllPetAttributeTypes() : List<ePetAttributeType>();
}

void PetAttrClassifyUI::onAllRankClick(PetAttrClassifyOptionButton* button) {
    for (const Ref<PetAttrClassifyOptionButton>& option : rankOptions) {
        option->Checked(button->Checked());
    }
    *filterRanks = button->Checked() ? GetAllPetRanks() : List<ePetRank>();
}

}  // namespace wm
