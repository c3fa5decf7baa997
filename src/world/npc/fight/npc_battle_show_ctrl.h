#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace wm {

class Animator;
class Material;

/// Flashes a character model as it is shown: white, fading to black, a white flash, black again. The art
/// puts it on the models that want it. A second show fades their outline from white to `outlineColor`.
class NPCBattleShowCtrl : public Component {
public:
    void OnEnable() override;
    /// Stops the show, so that the next enable's does not run beside it.
    void OnDisable() override;
    void Describe(Fields& fields) override;

    void SetColor(Color color);
    void SetOutline(Color color);

    Task ShowFlow();
    Task ShowOutline(float duration);
    Task FadeToWhite(float duration);
    Task FadeToBlack(float duration);

    const List<Ref<Material>>& Materials() const { return matList; }

    Color outlineColor{0, 1, 1, 1};
    Color maskBlack{0, 0, 0, 0};
    Color maskWhite{1, 1, 1, 1};

private:
    void GetMaterails();
    List<Ref<Material>> AllMaterials() const;
    static void SetOutline(const List<Ref<Material>>& materials, Color color);
    Task Fade(Color from, Color to, float duration);

    List<Ref<Material>> matList;
    Handle<Animator> animator;
    TaskHandle show;
};

}  // namespace wm
