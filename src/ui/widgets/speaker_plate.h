#pragma once

#include <string_view>

#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// The name of whoever speaks, on the edge of a talk box; the skin's `speaker_plate`. Hidden for a speaker
/// without a name.
class SpeakerPlate : public UIView {
public:
    explicit SpeakerPlate(Handle<Node> node);

    void Show(std::string_view name) const;

private:
    Handle<Label> nameLabel;
};

}  // namespace wm
