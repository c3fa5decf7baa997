/*
 * Shows the type chart for one selected type. A tap on a tab goes through the window's Refresh,
 * which stores the type and redraws the heading, the tab selection and both info containers
 * together. Each container files the types it is given under the multiplier of one of its three
 * grids.
 */
#include "pets/widgets/popup_attr_ui.h"

#include "engine/base/format.h"
#include "pets/pet_tool.h"
#include "pets/widgets/pet_attr_widget.h"

namespace wm {
namespace {

constexpr int kChipsPerGroup = 11;
// Multipliers are floats, so they are matched within this distance rather than by equality.
constexpr float kTolerance = 1e-5F;

}  // namespace

WM_WINDOW(PopupAttrUI);

PopupAttrTabContainer::PopupAttrTabContainer(Handle<Node> node) : UIView(node) {
    // The bound is inclusive: ePAT_Cnt itself gets a chip, and type N belongs to the node
    // AttrButtonN.
    for (int number = 1; number <= static_cast<int>(ePetAttributeType::ePAT_Cnt); ++number) {
        const auto type = static_cast<ePetAttributeType>(number);
        const std::string path = Format("AttrButton{0}", number);
        const auto chip = MakeRef<PetAttrWidget>(BindNode(path));
        chip->Refresh(type);
        petAttrWidgetDict.Set(type, chip);
        // Goes to the window rather than to this container, since the heading and both info
        // containers must change too.
        OnClick(path, [type] { PopupAttrUI::Instance().Refresh(type); });
    }
}

void PopupAttrTabContainer::Refresh(ePetAttributeType selected) {
    for (const auto& [type, chip] : petAttrWidgetDict) {
        chip->Select(type == selected);
    }
}

PopupAttrInfoContainer::PopupAttrInfoContainer(Handle<Node> node) : UIView(node) {
    AddGroup("Grid2X", 2);
    AddGroup("GridHalfX", 0.5F);
    AddGroup("Grid0X", 0);
}

void PopupAttrInfoContainer::AddGroup(std::string_view gridName, float multiplier) {
    Group group{multiplier, BindNode(gridName), {}};
    for (int number = 1; number <= kChipsPerGroup; ++number) {
        group.chips.push_back(
            MakeRef<PetAttrWidget>(BindNode(Format("{0}/AttrSprite{1}", gridName, number))));
    }
    groups.push_back(std::move(group));
}

void PopupAttrInfoContainer::Refresh(const OrderedMap<ePetAttributeType, float>& multipliers) {
    for (const Group& group : groups) {
        int used = 0;
        for (const auto& [type, multiplier] : multipliers) {
            // A multiplier of 0.5 lands in GridHalfX; one that matches no group, such as 1, is not
            // shown. Matches beyond the eleventh are dropped, as there is no chip for them.
            if (std::abs(multiplier - group.multiplier) < kTolerance && used < kChipsPerGroup) {
                group.chips[used++]->Refresh(type);
            }
        }
        // Chips left over from a longer list would otherwise still show their old type.
        for (int spare = used; spare < kChipsPerGroup; ++spare) {
            group.chips[spare]->SetVisible(false);
        }
        // Laid out last, once it is settled which chips are hidden.
        group.grid->Get<Grid>()->Reposition();
    }
}

void PopupAttrUI::OnInitUICtrl() {
    tabContainer = MakeRef<PopupAttrTabContainer>(BindNode("LeftContainer"));
    attackContainer = MakeRef<PopupAttrInfoContainer>(BindNode("RightContainer/LContainer"));
    guardContainer = MakeRef<PopupAttrInfoContainer>(BindNode("RightContainer/RContainer"));
    attrWidget = MakeRef<PetAttrWidget>(BindNode("RightContainer/AttrSprite"));
    CloseOnClick("BgContainer/BlurButton");
}

void PopupAttrUI::ShowUI(ePetAttributeType type) {
    // Stored before the window is shown, because OnPreOpen draws from currentType.
    currentType = type;
    SetVisible(true);
}

void PopupAttrUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh(currentType);
}

void PopupAttrUI::Refresh(ePetAttributeType type) {
    currentType = type;
    attrWidget->Refresh(type);
    tabContainer->Refresh(type);
    attackContainer->Refresh(PetTool::GetAttrAttackList(type));
    guardContainer->Refresh(PetTool::GetAttrDefenseList(type));
}

}  // namespace wm
