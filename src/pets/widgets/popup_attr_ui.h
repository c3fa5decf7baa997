/*
 * Declares the type chart window and its two kinds of part: the tabs that choose a type and the
 * containers that list types by multiplier. The window owns the parts and passes them each newly
 * chosen type.
 */
#pragma once

#include "config/pet_attribute_type.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace wm {

class PetAttrWidget;

class PopupAttrTabContainer : public UIView {
public:
    explicit PopupAttrTabContainer(Handle<Node> node);
    void Refresh(ePetAttributeType selected);

private:
    // Filled once in the constructor; a refresh just changes which chip is selected.
    OrderedMap<ePetAttributeType, Ref<PetAttrWidget>> petAttrWidgetDict;
};

/// Sorts types into those of double, half and no damage.
class PopupAttrInfoContainer : public UIView {
public:
    explicit PopupAttrInfoContainer(Handle<Node> node);
    void Refresh(const OrderedMap<ePetAttributeType, float>& multipliers);

private:
    // One grid with the multiplier it stands for and its fixed set of chips, which are reused on
    // each refresh.
    struct Group {
        float multiplier;
        Handle<Node> grid;
        List<Ref<PetAttrWidget>> chips;
    };

    void AddGroup(std::string_view gridName, float multiplier);

    List<Group> groups;
};

/// What one elemental type is strong and weak against.
class PopupAttrUI : public TBaseUI<PopupAttrUI> {
public:
    void ShowUI(ePetAttributeType type);
    void Refresh(ePetAttributeType type);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    Ref<PopupAttrTabContainer> tabContainer;
    Ref<PopupAttrInfoContainer> attackContainer;
    Ref<PopupAttrInfoContainer> guardContainer;
    Ref<PetAttrWidget> attrWidget;
    // Outlives a single opening: ShowUI and Refresh set it, and OnPreOpen draws it.
    ePetAttributeType currentType = ePetAttributeType::ePAT_Normal;
};

}  // namespace wm
