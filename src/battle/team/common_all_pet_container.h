#pragma once

#include "pets/widgets/pet_icon_widget.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace wm {

class Grid;
class PetFilterWidget;

/// The formation window's list of all pets but eggs. Those in the formation are marked.
class CommonAllPetContainer : public UIView {
public:
    explicit CommonAllPetContainer(Handle<Node> node);

    void OnPreOpen();

    /// Repositioning reads the collection again, and goes back to the top.
    void Refresh(bool reposition);

private:
    bool IsListed(const Ref<MSG::MsgPetInfo>& pet) const;
    void wrapInitFunc(int key, int entry);
    static void onPetButtonClick(Ref<MSG::MsgPetInfo> pet);

    Ref<UIMultiRowWrapContentTemplate<int, PetIconWidgetMultiRowWrapWidget>> petWrapContent;
    Handle<Grid> itemGrid;
    Ref<PetFilterWidget> petFilterWidget;
    List<Ref<MSG::MsgPetInfo>> allPetInfos;
    /// By list position, in the order shown.
    List<Ref<MSG::MsgPetInfo>> petDict;
};

}  // namespace wm
