#pragma once

#include "engine/tween/tweener.h"

namespace wm {

/// Fades the node's panel, or else its widget, and with that everything below.
class TweenAlpha : public Tweener {
public:
    void Describe(Fields& fields) override;

    float from = 1;
    float to = 1;

protected:
    void Apply(float share) override;
};

class TweenColor : public Tweener {
public:
    void Describe(Fields& fields) override;

    Color from;
    Color to;

protected:
    void Apply(float share) override;
};

class TweenSize : public Tweener {
public:
    void Describe(Fields& fields) override;

    Vec2 from;
    Vec2 to;

protected:
    void Apply(float share) override;
};

}  // namespace wm
