#pragma once

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
struct PetConfig;

/// A pop-up with the species, individual and effort value of each stat. Its owner shows it; a tap beside it
/// hides it. What it cannot show leaves the previous values in place.
class PetAttrMoreInfoContainer : public UIView {
public:
    /// One stat: "AttrContainer/AttrContainer1" to "AttrContainer6".
    class PetMoreAttrInfo : public UIView {
    public:
        explicit PetMoreAttrInfo(Handle<Node> node);

        void SetVisible(bool visible) { parentGO->SetActive(visible); }
        void Show(std::uint32_t speciesValue, const std::string& individual, const std::string& effort);

    private:
        Handle<Label> specialLabel;
        Handle<Label> individualLabel;
        Handle<Label> effortLabel;
    };

    explicit PetAttrMoreInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    void ShowPetMoreInfo(const Ref<MSG::MsgPetInfo>& pet);

    /// The species alone, with "-" for the values of a pet.
    void ShowPetMoreInfo(const Ref<PetConfig>& species);

private:
    List<Ref<PetMoreAttrInfo>> petMoreAttrInfoList;
};

}  // namespace wm
