/*
 * Draws elemental types in two ways: as a single chip, and as cells of a scrolling grid. Both
 * build their sprite names from the type's number. The grid keeps one cell per type and reuses it
 * between refreshes.
 */
#include "pets/widgets/pet_attr_widget.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"

namespace wm {

PetAttrWidget::PetAttrWidget(Handle<Node> node) : UIView(node) {
    backSprite = Bind<Sprite>();
    attrName = Bind<Label>("AttrLabel");
}

void PetAttrWidget::Refresh(ePetAttributeType type) {
    backSprite->SetSpriteName(Format("PetAttr{0}", static_cast<int>(type)));
    PetTool::SetAttrLabel(attrName, static_cast<int>(type));
    // A chip that is reused for another type must not keep its old selection, so callers select
    // after refreshing.
    Select(false);
    SetVisible(true);
}

void PetAttrGridItemWidget::Init(Handle<Node> node) {
    ListCell::Init(node);
    petAttrSprite = Bind<Sprite>("PetAttrSprite");
    petAttrLabel = Bind<Label>("PetAttrSprite/PetAttrLabel");
}

void PetAttrGridItemWidget::Refresh(ePetAttributeType type) {
    const int number = static_cast<int>(type);
    // Cells use the "Pet" sprites and chips the "PetAttr" ones: type 3 is "Pet3" here and
    // "PetAttr3" there.
    petAttrSprite->SetSpriteName(Format("Pet{0}", number));
    petAttrLabel->SetText(MsgCfgTool::GetMessage(Format("SingleAttributeNameType_{0}", number)));
    // Grids order their cells by name as text: "10" comes before "2".
    SetName(std::to_string(number));
}

PetAttrGridContainer::PetAttrGridContainer(Handle<Node> node) : UIView(node) {
    // Without a node no grid is made, and Refresh then returns at once.
    if (node) {
        petAttrGrid = MakeRef<UIGridTemplate<ePetAttributeType, PetAttrGridItemWidget>>(
            Bind<Grid>("AttrScrollView/Grid"), BindNode("AttrScrollView/petAttrItem"));
    }
}

void PetAttrGridContainer::Refresh(const List<ePetAttributeType>& types, Vec3 panelPosition,
                                   Vec2 clipOffset) {
    if (types.empty() || !petAttrGrid) {
        return;
    }
    // Cells of types no longer listed go first; the loop then reuses or adds the rest. A type
    // listed twice shares one cell.
    petAttrGrid->DeleteNoInList(types);
    for (const ePetAttributeType type : types) {
        petAttrGrid->GetOrAdd(type)->Refresh(type);
    }
    // The cells are laid out before scrolling, so that the given position applies to the new
    // content.
    petAttrGrid->RePositionNow();
    petAttrGrid->ScrollToPos(panelPosition, clipOffset);
}

}  // namespace wm
