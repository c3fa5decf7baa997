/*
 * Shows a stat's old and new value side by side as plain numbers.
 */
#include "pets/widgets/pet_info_module_attr_label.h"

#include "engine/gui/label.h"

namespace wm {

PetInfoModuleAttrLabel::PetInfoModuleAttrLabel(Handle<Node> node) : UIView(std::move(node)) {
    fromLabel = Bind<Label>("FromLabel");
    toLabel = Bind<Label>("ToLabel");
    addLabel = Bind<Label>("AddLabel");
    // Blanks whatever text the layout holds, so the row is empty until the first Refresh, which
    // leaves AddLabel alone.
    Clear();
}

void PetInfoModuleAttrLabel::Refresh(std::uint32_t from, std::uint32_t to) {
    fromLabel->SetText(std::to_string(from));
    toLabel->SetText(std::to_string(to));
}

void PetInfoModuleAttrLabel::Clear() {
    fromLabel->SetText("");
    toLabel->SetText("");
    addLabel->SetText("");
}

}  // namespace wm
