#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

enum class ePetAttributeType : int;
class Label;
class PetAttrWidget;

/// A pet's level, types, ability and nature, in a small panel.
class PetDetailInfoContainer : public UIView {
public:
    explicit PetDetailInfoContainer(Handle<Node> node);

    /// The level always; the rest only for a species with a row.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    void RefreshTypes(const List<ePetAttributeType>& types);

    Handle<Label> petLevel;
    Ref<PetAttrWidget> attrWidget1;
    Ref<PetAttrWidget> attrWidget2;
    /// The ability.
    Handle<Label> characteristicLabel;
    /// The nature.
    Handle<Label> characterLabel;
};

}  // namespace wm
