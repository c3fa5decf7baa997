#pragma once

#include <string_view>

#include "engine/base/list.h"
#include "engine/scene/node.h"

namespace wm {

class Label;

/// The fixed rows of a league's rule window, which show the server's rule text a paragraph a row. The text
/// parts its paragraphs with ';'; rows past its end hide, and paragraphs past the last row are left out.
class RuleParagraphs {
public:
    /// Rows 1 to `rows` of the window's rule list.
    void Bind(const Handle<Node>& ruleContainer, int rows);

    /// How many rows show.
    int Show(std::string_view text);

private:
    List<Handle<Label>> labels;
};

}  // namespace wm
