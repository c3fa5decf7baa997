#pragma once

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "quests/functions/function_token_type.h"
#include "ui/hud/hud_part.h"

namespace wm {

/// A feature's button on the HUD, with its red point.
class HudIcon : public HudPart {
public:
    HudIcon(Handle<Node> node, Action<> onTouch);

    void SetRedPoint(bool shown);
    bool IsHaveRedPoint() const { return redSprite->ActiveSelf(); }

    Event<> OnRedPointAction;

private:
    Handle<Node> redSprite;
};

/// One line of an icon container's table.
template <class Kind>
struct HudIconRule {
    Kind kind;
    const char* node;
    bool (*isShown)();
    void (*open)();

    /// The effect that draws the eye to it, if any.
    const char* tipEffect = nullptr;
};

/// What the tables are written with.
namespace HudIcons {

inline bool Always() {
    return true;
}
inline bool Never() {
    return false;
}
bool IsUnlocked(eFunctionTokenType function);

template <eFunctionTokenType function>
bool Unlocked() {
    return IsUnlocked(function);
}

/// An icon that opens its feature only for a player who has a pet.
Ref<HudIcon> Make(Handle<Node> node, void (*open)(), const char* tipEffect);

/// Closes the gaps: the visible icons go to `first`, `first + step` and so on. False when there is none.
bool LineUp(const List<Ref<HudIcon>>& icons, Vec2 first, Vec2 step);

void OpenBag();
/// Refused while the team is empty.
void OpenPets();
void OpenStore();

}  // namespace HudIcons

}  // namespace wm
