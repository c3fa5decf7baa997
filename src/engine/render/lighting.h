#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// One sun, ambient light from sky and ground, a rim, and the sky with its fog. A mild afternoon by default.
struct LightSettings {
    /// The pitch and yaw of the direction in which the light travels.
    Vec2 sunAngles{44, -32};
    Color sunColor = Color::FromBytes(255, 243, 218);
    Color skyAmbient = Color::FromBytes(178, 190, 218);
    Color groundAmbient = Color::FromBytes(176, 152, 152);
    Color rimColor = Color::FromBytes(255, 244, 220);
    Color zenithColor = Color::FromBytes(96, 170, 236);
    Color horizonColor = Color::FromBytes(214, 236, 244);
    float fogStart = 35;
    float fogEnd = 130;
    float wind = 1;
};

/// A scene's light. Of those that are active, the one enabled last holds.
class Lighting : public Component {
public:
    static Handle<Lighting> Current();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    LightSettings settings;
};

}  // namespace wm
