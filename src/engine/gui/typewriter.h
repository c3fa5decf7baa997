#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace wm {

class Label;

/// Reveals the text of its node's label character by character, in real time. It starts again when it is
/// enabled and whenever the text changes. Fields: charsPerSecond.
class Typewriter : public Component {
public:
    /// True while some of the text is still hidden.
    bool IsTyping() const;

    void ResetToBeginning();

    /// Shows the rest at once, and reports the finish.
    void Finish();

    void Describe(Fields& fields) override;
    void OnEnable() override { ResetToBeginning(); }
    void OnDisable() override;
    void LateUpdate() override;

    /// Raised once for each text, unless that is empty.
    Event<> onFinished;

private:
    Handle<Label> GetLabel() const;

    float charsPerSecond = 30;
    float revealed = 0;
    int textVersion = -1;
    bool finishReported = false;
};

}  // namespace wm
