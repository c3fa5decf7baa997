#pragma once

#include "engine/base/handle.h"

namespace wm {

class Label;
class ProgressBar;

/// One row of a pet panel: its title, value, gain and bar; any of them may be missing.
struct PetCommonInfoAttr {
    Handle<Label> titleLabel;
    Handle<Label> numerLabel;
    Handle<Label> addNumberLabel;
    Handle<ProgressBar> progressBar;
};

}  // namespace wm
