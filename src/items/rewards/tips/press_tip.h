#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Sprite;

/// Moves a tip next to a pressed icon, at `iconPos` under the windows' root, and keeps all of it on the
/// screen.
void PlaceTip(Node& tip, const Sprite& background, Vec3 iconPos, float iconWidth);
/// Where a tip goes next to a pressed icon, on the side where it fits, without keeping it on the screen.
Vec3 TipBeside(const Sprite& background, Vec3 iconPos, float iconWidth);
void PlaceTip(Node& tip, const Sprite& background, const Node& icon);

/// The base of the windows that show while an icon is held.
template <class T>
class PressTip : public TBaseUI<T> {
public:
    /// For the release of the press.
    static void Hide() { T::Instance().SetVisible(false); }

    /// Both come after `ShowRewardItem`, which gives the tip its size.
    void SetPoition(Vec3 iconPos, float iconWidth) {
        PlaceTip(*this->parentGO, *bgSprite, iconPos, iconWidth);
    }
    void SetPosition(Vec3 position) { this->parentGO->SetLocalPosition(position); }

    /// `ShowRewardItem`, placed next to the icon.
    template <class Shown>
    void ShowBeside(const Shown& shown, Handle<Node> icon) {
        T::Instance().ShowRewardItem(shown);
        if (bgSprite) {
            PlaceTip(*this->parentGO, *bgSprite, *icon);
        }
    }

protected:
    Handle<Sprite> bgSprite;
};

}  // namespace wm
