#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Renderable;

/// Tints a whole model. White gives it its own colours back. Fields: color.
class PetColor : public Component {
public:
    void SetColor(Color value);
    void SetColorCO(Color from, Color to, float seconds) { StartTask(Blend(from, to, seconds)); }

    void Describe(Fields& fields) override;
    void Awake() override { RecordOwnColors(); }
    void Update() override;

    /// The wanted tint, applied by the next update.
    Color color;

private:
    void RecordOwnColors();
    Task Blend(Color from, Color to, float seconds);

    Color curColor;
    List<std::pair<Handle<Renderable>, Color>> rendererOriginColorDict;
    bool isInited = false;
};

}  // namespace wm
