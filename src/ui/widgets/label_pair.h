#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace wm {

class Label;
class Node;
class Sprite;

/// A title with its value. Either label may be missing.
struct LabelPair {
    void SetVisible(bool visible) const;

    /// Shows the pair too.
    void Refresh(std::string titleText, std::string valueText) const;

    Handle<Label> title;
    Handle<Label> value;
    Handle<Node> parent;
};

/// An icon with its text. Either may be missing.
struct SpriteLabelPair {
    /// The node's own sprite and its child "Label".
    explicit SpriteLabelPair(Handle<Node> node);
    SpriteLabelPair(Handle<Sprite> sprite, Handle<Label> label) : sprite(sprite), label(label) {}

    void Refresh(std::string_view atlasName, std::string spriteName, std::string text) const;

    Handle<Sprite> sprite;
    Handle<Label> label;
};

}  // namespace wm
