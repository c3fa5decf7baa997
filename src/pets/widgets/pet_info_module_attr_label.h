#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// A stat before and after a step: "FromLabel", "ToLabel" and "AddLabel", which stays empty.
class PetInfoModuleAttrLabel : public UIView {
public:
    explicit PetInfoModuleAttrLabel(Handle<Node> node);

    void Refresh(std::uint32_t from, std::uint32_t to);
    void Clear();

private:
    Handle<Label> fromLabel;
    Handle<Label> toLabel;
    Handle<Label> addLabel;
};

/// The degree and reinforcement tabs call their rows so.
using PetReinforceAttr = PetInfoModuleAttrLabel;

}  // namespace wm
