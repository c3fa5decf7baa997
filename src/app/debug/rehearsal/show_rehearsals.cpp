#include "app/debug/rehearsal/show_rehearsals.h"

#include "engine/anim/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kOpenSeconds = 0.5F;
constexpr float kTakeInSeconds = 1;

}  // namespace

WM_COMPONENT(BattleTest);

void BattleTest::Describe(Fields& fields) {
    fields.Add("vkball", vkball);
    fields.Add("particalFlash", particalFlash);
    fields.Add("particalCapture", particalCapture);
    fields.Add("particalSuccess", particalSuccess);
    fields.Add("particalRotate", particalRotate);
    fields.Add("camera", camera);
    fields.Add("capturePos", capturePos);
    fields.Add("targetPos", targetPos);
    fields.Add("isRight", isRight);
}

void BattleTest::Start() {
    capturePosLeft = vkball->FindByName("CapturePosLeft");
    capturePosRight = vkball->FindByName("CapturePosRight");
    centerPos = vkball->FindByName("CenterPos");
    fallPos = vkball->FindByName("FallPos");
    vkballAnimator = vkball->GetInChildren<Animator>();
    PutBallAway();
}

void BattleTest::Update() {
    if (Input::WasKeyPressed(Key::X)) {
        camera->SetTrigger("ToCapturePos");
    }
    if (Input::WasKeyPressed(Key::A)) {
        StartTask(Capture());
    }
    if (Input::WasKeyPressed(Key::S)) {
        camera->SetTrigger("Reset");
        particalRotate->SetActive(false);
        PutBallAway();
    }
    if (Input::WasKeyPressed(Key::Q)) {
        Shake("RotateBig", "SpriteCaptureForward1");
    }
    if (Input::WasKeyPressed(Key::W)) {
        Shake("RotateMiddle", "SpriteCaptureForward2");
    }
    if (Input::WasKeyPressed(Key::E)) {
        Shake("RotateSmall", "SpriteCaptureForward3");
    }
    if (Input::WasKeyPressed(Key::R)) {
        PutAt(particalSuccess, centerPos);
        particalSuccess->SetActive(true);
    }
}

Task BattleTest::Capture() {
    vkball->SetPosition(capturePos);
    vkball->SetActive(true);
    vkballAnimator->SetTrigger(isRight ? "CaptureRight" : "CaptureLeft");
    // This one keeps the turn it has in the layout.
    particalCapture->SetParent(isRight ? capturePosRight : capturePosLeft);
    particalCapture->SetLocalPosition({});
    co_await Seconds(kOpenSeconds);
    particalCapture->SetActive(true);
    co_await Seconds(kTakeInSeconds);
    camera->SetTrigger("SpriteCapture");
    vkballAnimator->SetTrigger("Reset");
    vkball->SetPosition(targetPos);
    vkball->SetRotation({});
    vkballAnimator->SetTrigger("Fall");
    PutAt(particalFlash, fallPos);
    particalFlash->SetActive(true);
}

void BattleTest::PutBallAway() {
    vkball->SetPosition(capturePos);
    for (const Handle<Node>& part : {vkball, particalFlash, particalCapture, particalSuccess}) {
        part->SetActive(false);
    }
}

void BattleTest::Shake(std::string_view ballTrigger, std::string_view cameraTrigger) {
    vkballAnimator->SetTrigger(ballTrigger);
    camera->SetTrigger(cameraTrigger);
    PutAt(particalRotate, centerPos);
    particalRotate->SetActive(false);
    particalRotate->SetActive(true);
}

void BattleTest::PutAt(const Handle<Node>& effect, const Handle<Node>& anchor) {
    effect->SetParent(anchor);
    effect->SetLocalTransform({}, {}, effect->LocalScale());
}

WM_COMPONENT(SkillEffectTest);

static void ParseField(std::string_view text, const FieldContext& context,
                       SkillEffectTest::EffectItem& item) {
    const List<std::string> words = SplitNonEmpty(text, " ");
    ParseField(words[0], context, item.delayTime);
    ParseField(words[1], context, item.go);
    item.isAnimation = words.Count() > 2;
    item.triggerStr = item.isAnimation ? words.back() : "";
}

static void RemapField(List<SkillEffectTest::EffectItem>& items, const CloneMap& copies) {
    for (SkillEffectTest::EffectItem& item : items) {
        RemapField(item.go, copies);
    }
}

void SkillEffectTest::Describe(Fields& fields) {
    fields.Add("effectList", effectList);
}

void SkillEffectTest::Update() {
    if (Input::WasKeyPressed(Key::A)) {
        for (const EffectItem& item : effectList) {
            StartTask(Play(item));
        }
    }
    if (Input::WasKeyPressed(Key::S)) {
        HideEffects();
    }
}

Task SkillEffectTest::Play(EffectItem item) {
    co_await Seconds(item.delayTime);
    if (item.isAnimation) {
        item.go->Get<Animator>()->SetTrigger(item.triggerStr);
    } else {
        item.go->SetActive(true);
    }
}

void SkillEffectTest::HideEffects() {
    for (const EffectItem& item : effectList) {
        if (!item.isAnimation) {
            item.go->SetActive(false);
        }
    }
}

}  // namespace wm
