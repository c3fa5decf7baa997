/*
 * Counts up the characters to show by the unscaled time of each frame and passes the whole part of
 * the count to the label, where -1 shows everything. The label's text version, compared with the
 * one kept here, tells when to start again.
 */
#include "engine/gui/typewriter.h"

#include <limits>

#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Typewriter);

Handle<Label> Typewriter::GetLabel() const {
    return node->Get<Label>();
}

bool Typewriter::IsTyping() const {
    const Handle<Label> label = GetLabel();
    // A text set since the last LateUpdate counts as wholly hidden, though `revealed` still
    // belongs to the old one.
    const bool isNewText = label->TextVersion() != textVersion;
    return IsActiveAndEnabled() && (isNewText ? 0 : Truncate(revealed)) < label->CharacterCount();
}

void Typewriter::ResetToBeginning() {
    textVersion = GetLabel()->TextVersion();
    revealed = 0;
    finishReported = false;
    GetLabel()->SetVisibleCharacters(IsActiveAndEnabled() ? 0 : -1);
}

void Typewriter::Finish() {
    const Handle<Label> label = GetLabel();
    // Called before LateUpdate has met a new text, this must first clear the old text's
    // finishReported, or the new finish would go unreported.
    if (label->TextVersion() != textVersion) {
        ResetToBeginning();
    }
    revealed = std::numeric_limits<float>::max();
    label->SetVisibleCharacters(-1);
    // LateUpdate comes here on every frame after the end, so the flag lets the event through once.
    // It is set before the call, so a handler may call Finish again.
    if (label->CharacterCount() > 0 && !std::exchange(finishReported, true)) {
        onFinished();
    }
}

void Typewriter::Describe(Fields& fields) {
    fields.Add("charsPerSecond", charsPerSecond);
}

void Typewriter::OnDisable() {
    if (const Handle<Label> label = GetLabel()) {
        label->SetVisibleCharacters(-1);
    }
}

void Typewriter::LateUpdate() {
    if (GetLabel()->TextVersion() != textVersion) {
        ResetToBeginning();
    }
    // Fractions carry over: 30 characters a second at 60 frames a second adds 0.5, a new character
    // every second frame.
    revealed += charsPerSecond * Time::UnscaledDeltaTime();
    if (IsTyping()) {
        GetLabel()->SetVisibleCharacters(Truncate(revealed));
    } else {
        Finish();
    }
}

}  // namespace wm
