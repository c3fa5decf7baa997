/*
 * Shows one text in two labels and swaps them by selection, so that one is active at a time. Init
 * must come first, because the other methods use the labels it binds.
 */
#include "login/windows/choice_cell.h"

#include "engine/gui/label.h"

namespace wm {

void ChoiceCell::Init(Handle<Node> node) {
    ListCell::Init(node);
    selectLabel = Bind<Label>("SelectLabel");
    unSelectLabel = Bind<Label>("UnSelectLabel");
    SetSelected(false);
}

void ChoiceCell::SetText(const std::string& text) {
    selectLabel->SetText(text);
    unSelectLabel->SetText(text);
}

void ChoiceCell::SetSelected(bool selected) {
    selectLabel->GetNode()->SetActive(selected);
    unSelectLabel->GetNode()->SetActive(!selected);
}

}  // namespace wm
