#pragma once

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetIconWidget;
class ProgressBar;

/// A pet's level, experience, friendship and six stats; a preview shows a copy of it.
class PetBasePropertiesContainer : public UIView {
public:
    explicit PetBasePropertiesContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    Handle<Label> lvLabel;
    Handle<ProgressBar> expBar;
    Handle<Label> expLabel;
    Handle<Label> friendshipLabel;
    List<Handle<Label>> statLabels;
};

/// The left side of the use-item window: the pet and its properties.
class PetUseItemPetContainer : public UIView {
public:
    explicit PetUseItemPetContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    /// Previews the properties of the copy; without one, nothing changes.
    void OnUseItem(const Ref<MSG::MsgPetInfo>& preview);

private:
    Ref<PetIconWidget> petIcon;
    Handle<Label> nameLabel;
    Handle<Label> powerLabel;
    Ref<PetBasePropertiesContainer> propertiesContainer;
};

}  // namespace wm
