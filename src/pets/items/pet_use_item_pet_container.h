#pragma once

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "pets/pet_enums.h"
#include "pets/widgets/pet_common_info_attr.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetContainer;
class ProgressBar;

/// A pet's six stats, hit points, experience, friendship and level. Given a copy with items applied, it shows
/// what each stat and the friendship gain over the pet's own record.
class PetBasePropertiesContainer : public UIView {
public:
    static constexpr int kHearts = 5;

    explicit PetBasePropertiesContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    void ShowHitPoints(const MSG::MsgPetInfo& base, const Ref<MSG::MsgPetInfo>& shown);
    void ShowFriendship(const MSG::MsgPetInfo& base, const MSG::MsgPetInfo& shown);

    OrderedMap<ePetValueType, PetCommonInfoAttr> attrLabelDict;
    PetCommonInfoAttr expInfoAttr;
    PetCommonInfoAttr hpInfoAttr;
    List<Handle<Node>> friendshipHeartSpriteList;
    Handle<Label> friendshipLabel;
    Handle<Label> levelLabel;
};

/// The left side of the use-item window: the pet's model with its star, rank, name, level and fight power,
/// and its properties.
class PetUseItemPetContainer : public UIView {
public:
    explicit PetUseItemPetContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    /// Previews the properties of the copy; without one, nothing changes.
    void OnUseItem(const Ref<MSG::MsgPetInfo>& preview);
    /// The model shows, and turns, only while the window is open.
    void SetPetVisible(bool visible);

private:
    Ref<PetContainer> petContainer;
    Ref<PetBasePropertiesContainer> propertiesContainer;
};

}  // namespace wm
