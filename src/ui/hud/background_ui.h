#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Node;

/// Bars over the edges of a screen that is not 16:9, behind the full-screen windows. Not a window itself.
class BackgroundUI : public Singleton<BackgroundUI> {
public:
    /// Loads the layout, hidden, under "BackGroundUIRoot", which it makes when no scene has one.
    void Init();
    void Update();

    /// During the launch it counts only on a screen that is more square than the design.
    void SetActive(bool active);
    bool IsVisible() const;
    bool IsMoreSquare() const;

    /// The width of one side bar, in design pixels; 0 unless the screen is wider than the design.
    std::uint32_t GetMarginWidth() const;

    /// The thickness of the top and the bottom bar; 0 when the screen has none.
    int GetTopDownSpriteHeight() const;

private:
    Handle<Node> sceneNode;
    Handle<Node> topDownWidget;
    Handle<Node> leftRightWidget;
};

}  // namespace wm
