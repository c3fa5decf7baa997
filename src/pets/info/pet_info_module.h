#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

enum class eFunctionTokenType : int;

/// The pages of the pet window. Skill has no page; evolution and reinforcement have no tab button.
enum class ePetUITabType : int {
    ePUITT_BaseInfo = 1,
    ePUITT_Skill = 2,
    ePUITT_Rune = 3,
    ePUITT_Evolved = 4,
    ePUITT_Reinforce = 5,
    ePUITT_Degree = 6,
    ePUITT_Intimacy = 7,
    ePUITT_Star = 8,
    ePUITT_Train = 9,
};

/// A page of the pet window. The window drives it: every selection refreshes (or, for an egg, clears) every
/// page, shown or not; a page switch closes the page shown before and opens the new one.
class IPetInfoModule : public UIView {
public:
    explicit IPetInfoModule(Handle<Node> node) : UIView(std::move(node)) {}
    virtual ~IPetInfoModule() = default;

    /// Keeps the pet, and draws it at once only while the page is shown: a hidden page draws when it opens.
    virtual void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    virtual bool IsHaveRedPoint() const { return false; }
    virtual void OnSystemFunctionUpdateAction() {}
    virtual void Clear() { msgPetInfo = nullptr; }
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}

    /// Runs the open or close hook even when the visibility does not change.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

protected:
    /// What a page that draws its pet while shown does for a new pet.
    virtual void RefreshShown() {}

    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// A page behind a function of its own, which knows whether that function is open.
class IPetFunctionInfoModule : public IPetInfoModule {
public:
    IPetFunctionInfoModule(Handle<Node> node, eFunctionTokenType function)
        : IPetInfoModule(std::move(node)), function(function) {}

    void OnSystemFunctionUpdateAction() override;

protected:
    bool funcEnable = false;

private:
    eFunctionTokenType function;
};

inline void IPetInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    msgPetInfo = pet;
    if (IsVisible()) {
        RefreshShown();
    }
}

inline void IPetInfoModule::SetVisible(bool visible) {
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

}  // namespace wm
