#pragma once

#include "engine/gui/sprite.h"

namespace wm {

/// A layer of the sprite's colour with a round hole in it, to light one spot of the screen. Fields:
/// holeCenter (in the widget's own space), holeRadius; a radius of 0 leaves no hole.
class HoleShade : public Sprite {
public:
    Vec2 HoleCenter() const { return holeCenter; }
    float HoleRadius() const { return holeRadius; }
    void SetHole(Vec2 center, float radius);

    void Describe(Fields& fields) override;

protected:
    void Fill(Geometry& quads) const override;

private:
    void AddRect(Geometry& quads, const Rect& area) const;
    void AddBand(Geometry& quads, const Rect& area, float bottom, float top, float halfWidth) const;

    Vec2 holeCenter{};
    float holeRadius = 0;
};

}  // namespace wm
