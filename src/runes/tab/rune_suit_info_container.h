#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;

/// The sets that a pet's runes complete, at most three lines, and whether the last refresh gained one.
class RuneSuitInfoContainer : public UIView {
public:
    static constexpr int kLineCount = 3;

    explicit RuneSuitInfoContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    /// The next refresh starts afresh.
    void Clear() { petObjId = 0; }
    bool IsSuitChanged() const;

private:
    Handle<Node> titleSprite;
    List<Handle<Label>> suitNameLabels;
    List<Handle<Label>> suitNumberLabels;
    std::uint64_t petObjId = 0;
    Ref<List<eRuneTypeDef>> types;
    Ref<List<eRuneTypeDef>> prevTypes;
};

}  // namespace wm
