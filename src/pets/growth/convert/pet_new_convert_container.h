#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct PetConfig;

/// The left half of the conversion window: which pets are listed and may be marked, and the convert button.
class IPetNewConvertContainer : public UIView {
public:
    using UIView::UIView;

    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    virtual bool Fliter(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const = 0;
    virtual bool IsForbid(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const = 0;

    /// Shows why when it refuses.
    virtual bool IsCanAdd(const Ref<MSG::MsgPetInfo>& pet) const = 0;

    virtual void Refresh(bool isReposition) = 0;
    virtual void Clear() = 0;
};

}  // namespace wm
