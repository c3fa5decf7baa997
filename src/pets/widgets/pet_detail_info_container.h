#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetAttrWidget;

/// A pet's level, types, ability and nature, in a small panel.
class PetDetailInfoContainer : public UIView {
public:
    explicit PetDetailInfoContainer(Handle<Node> node);

    /// Nothing for a species without a row.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    Handle<Label> levelLabel;
    Ref<PetAttrWidget> attrWidget1;
    Ref<PetAttrWidget> attrWidget2;
    Handle<Label> abilityLabel;
    Handle<Label> natureLabel;
};

}  // namespace wm
