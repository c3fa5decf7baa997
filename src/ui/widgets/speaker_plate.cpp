/*
 * Sets the name first and then shows or hides the plate by whether that name is empty.
 */
#include "ui/widgets/speaker_plate.h"

#include <string>

#include "engine/gui/label.h"

namespace wm {

SpeakerPlate::SpeakerPlate(Handle<Node> node)
    : UIView(std::move(node)), nameLabel(Bind<Label>("NameLabel")) {}

void SpeakerPlate::Show(std::string_view name) const {
    nameLabel->SetText(std::string(name));
    parentGO->SetActive(!name.empty());
}

}  // namespace wm
