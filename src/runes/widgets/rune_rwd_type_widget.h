#pragma once

#include "runes/rune_enums.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Sprite;

/// A row for one rune type and its set: name, how many make a set, what a set adds, and the type's icon.
class RuneRwdTypeWidget : public UIView {
public:
    explicit RuneRwdTypeWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetLocalPosition(Vec3 position) { parentGO->SetLocalPosition(position); }

    /// Keeps what it showed for a type without a row.
    void ShowRuneType(eRuneTypeDef type);

private:
    Handle<Label> runeTypeLabel;
    Handle<Label> suitNumberLabel;
    Handle<Label> suitAddLabel;
    Handle<Sprite> typeSprite;
    eRuneTypeDef runeType = eRuneTypeDef::eRDT_Hp;
};

}  // namespace wm
