/*
 * Declares the picture picker and its buttons. Each button pairs a fixed number with a mark node,
 * and the window finds the choice by asking the buttons which one is marked.
 */
#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPlayerChangeHeadImageRes;
}

namespace wm {

class HeadButtonWidget : public UIView {
public:
    HeadButtonWidget(std::uint32_t headIndex, Handle<Node> button);

    std::uint32_t HeadIndex() const { return headIndex; }
    bool IsMarked() const { return markSprite->ActiveSelf(); }
    void SetMarked(bool marked) { markSprite->SetActive(marked); }

private:
    std::uint32_t headIndex;
    // Holds the selected state as well as showing it: IsMarked reads the node back, so switching
    // it elsewhere would change the choice.
    Handle<Node> markSprite;
};

/// Lets the player choose another head picture. It opens with none chosen.
class SelectHeadImageUI : public TBaseUI<SelectHeadImageUI> {
public:
    /// The pictures are numbered from 1.
    static constexpr std::uint32_t kHeadCount = 16;

    void Init() override;
    void Release() override;

    void SelectIndex(std::uint32_t headIndex);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    std::uint32_t getSelectIndex() const;
    void Confirm();
    void onChangeHeadImageResAction(Ref<MSG::MsgPlayerChangeHeadImageRes> reply);

    List<Ref<HeadButtonWidget>> headBtnList;
};

}  // namespace wm
