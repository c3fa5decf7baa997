#pragma once

#include <string>
#include <string_view>

#include "core/singleton_scene_behaviour.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace wm {

/// A page of the developers' panel: a way back, and below it one button for each function.
class IGameDebugModule : public SingletonSceneBehaviour<IGameDebugModule> {
public:
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool value) { isOpen = value; }

    /// The class's name in lower case, without "debug".
    virtual std::string GetMenuName() const;

    /// For the pass of `DebugGui::OnDraw`.
    void DrawGUI();

protected:
    virtual void DrawFuncGUI() {}

    /// Draws the next row.
    void DebugFunc(std::string_view funcName, const Action<>& action);

private:
    void DrawBaseGUI();

    int posY = 0;
    bool isOpen = false;
};

}  // namespace wm
