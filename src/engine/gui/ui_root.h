#pragma once

#include "engine/gui/panel.h"

namespace wm {

/// The GUI's world space: the origin at the centre of the screen, y up, and always `kDesignHeight` units from
/// the bottom to the top, so that its width follows the screen's shape.
namespace GuiSpace {

inline constexpr float kDesignWidth = 1920;
inline constexpr float kDesignHeight = 1080;

Rect ScreenRect();
Rect SafeRect();
float PixelsPerUnit();
Vec2 FromScreen(Vec2 pixels);
Vec2 ToScreen(Vec2 world);

/// The scale, at most 1, at which the whole design fits on the screen.
float FitScale();

}  // namespace GuiSpace

/// The outermost panel: only what lies under a root is drawn and touched. Roots are ordered by depth.
/// Fields: those of a panel, fit, behindScene.
class UIRoot : public Panel {
public:
    WM_COMPONENT_KIND(UIRoot, Panel, kUIRoot);

    enum class Fit : int {
        Height,  ///< Keeps its scale; on a narrow screen, each window shrinks itself.
        Whole,   ///< Takes `GuiSpace::FitScale`.
    };

    /// A new root node on the UI layer.
    static Handle<UIRoot> Create(std::string name, Fit fit = Fit::Height);

    /// Drawn before the cameras, and never touched.
    bool IsBehindScene() const { return behindScene; }
    void SetBehindScene(bool value);

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyFit();

    Fit fit = Fit::Height;
    bool behindScene = false;
};

}  // namespace wm
