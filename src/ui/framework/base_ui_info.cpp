/*
 * Copies the shared window tweens onto a window's root and exposes its settings as layout fields.
 * `InitBaseInfo` takes alpha, scale and position in turn from the template prefab and keeps a
 * handle to each copy. `SelectTweens` only reads those handles, so until `InitBaseInfo` has run it
 * yields empty slots whatever the mask.
 */
#include "ui/framework/base_ui_info.h"

#include "assets/local_asset_mgr.h"
#include "core/debug_log.h"
#include "engine/gui/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"

namespace wm {

WM_COMPONENT(BaseUIInfo);

namespace {

[[maybe_unused]] const bool kWindowRegistered = RegisterElement("Window", {"Panel", "BaseUIInfo"});

template <class T>
Handle<T> TemplateTween() {
    const Ref<Prefab> animation =
        LocalAssetMgr::Instance().LoadResource("Component", "UIWindowAnimation", true, {});
    // Empty when the prefab did not load; the caller logs that and leaves the window without this
    // tween.
    return animation ? animation->Root()->Get<T>() : nullptr;
}

}  // namespace

template <class T>
Handle<T> BaseUIInfo::CopyTemplateTween() {
    const Handle<T> original = TemplateTween<T>();
    if (!original) {
        DebugLog::LogError("Update UIWindow temp tween component failed.");
        return nullptr;
    }
    // A tween that the layout already carries is reused, and its curve, ends and duration are
    // overwritten.
    const Handle<T> tween = node->GetOrAdd<T>();
    tween->SetEnabled(false);
    tween->curve = original->curve;
    tween->from = original->from;
    tween->to = original->to;
    tween->duration = original->duration;
    // Comes after the copying, so that progress 0 refers to the copied curve and ends.
    tween->SetProgress(0);
    return tween;
}

void BaseUIInfo::InitBaseInfo() {
    tweenAlpha = CopyTemplateTween<TweenAlpha>();
    tweenScale = CopyTemplateTween<TweenScale>();
    tweenPosition = CopyTemplateTween<TweenPosition>();
}

// Each slot belongs to one kind of tween and is not shifted when another is empty:
// `GradualCAndScaleT` is 3, bits 1 and 2, so slots 0 and 1 are filled and slot 2 stays empty.
BaseUIInfo::Tweens BaseUIInfo::SelectTweens(UIAnimType mask) const {
    const auto has = [mask](UIAnimType bit) { return (static_cast<int>(mask) & static_cast<int>(bit)) != 0; };
    Tweens selected;
    selected[0] = has(UIAnimType::GradualChange) ? tweenAlpha : Handle<Tweener>();
    selected[1] = has(UIAnimType::ScaleTransform) ? tweenScale : Handle<Tweener>();
    selected[2] = has(UIAnimType::MoveOffSet) ? tweenPosition : Handle<Tweener>();
    return selected;
}

void BaseUIInfo::ClearLabel() {
    for (const Handle<Label>& label : node->GetAllInChildren<Label>()) {
        label->SetText("");
    }
}

void BaseUIInfo::Describe(Fields& fields) {
    fields.Add("groupType", groupType);
    fields.Add("isRepel", isRepel);
    fields.Add("isCloseOnBlur", isCloseOnBlur);
    fields.Add("IsHasModal", IsHasModal);
    fields.Add("isBlurMainCamera", isBlurMainCamera);
    fields.Add("isRepelSeceneUI", isRepelSeceneUI);
    fields.Add("isPlaySoundSFX", isPlaySoundSFX);
    fields.Add("openAnimTypeMask", openAnimTypeMask);
    fields.Add("closeAnimTypeMask", closeAnimTypeMask);
    fields.Add("MoveOutAnimTypeMask", MoveOutAnimTypeMask);
}

}  // namespace wm
