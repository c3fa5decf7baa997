#pragma once

#include "core/singleton_scene_behaviour.h"
#include "engine/scene/node.h"

namespace wm {

/// The measures of the developers' panel, a column of buttons at the right edge, and whether its main menu is
/// open. The panel lists no pages, so it draws nothing by itself.
class GameDebugMgr : public SingletonSceneBehaviour<GameDebugMgr> {
public:
    // In pixels. The two that follow the screen are set at `Start`.
    static inline int UI_POSX = 0;
    static constexpr int UI_POSY = 50;
    static constexpr int UI_WIDTH = 120;
    static inline int UI_HEIGHT = 0;

    void Start() override;

    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool value) { isOpen = value; }

private:
    bool isOpen = true;
};

}  // namespace wm
