/*
 * Plays a looping frame animation over an icon and ties its life to the widget's node. Refresh
 * makes the widget on first need, then StartShiny shows the node and runs Animate as a task kept
 * in a Sparkle component there. StopShiny hides the node and drops that task, and Animate calls it
 * too once the node is no longer active in the hierarchy.
 */
#include "pets/looks/shiny_texture_tool.h"

#include <array>

#include "assets/local_asset_mgr.h"
#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/texture_widget.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr int kFrameCount = 20;
constexpr int kStepCount = 30;
constexpr float kStepSeconds = 0.1F;
constexpr int kInset = 5;

/// Keeps a widget's animation with the widget, so that both end together.
struct Sparkle : Component {
    TaskHandle task;
};

// Loaded on first use, and forgotten with the game's other state.
struct ShinyFrames : Singleton<ShinyFrames> {
    std::array<Ref<Texture>, kFrameCount> textures;
};

Ref<Texture> FrameOf(int step) {
    // Steps 20 to 29 have no frame, so the widget has no texture until the count wraps to 0.
    if (step >= kFrameCount) {
        return nullptr;
    }
    Ref<Texture>& texture = ShinyFrames::Instance().textures[step];
    if (!texture) {
        texture = LocalAssetMgr::Instance().LoadResource<Texture>("Textures",
                                                                  Format("ShinyEaseOut{0:D4}", step + 1));
    }
    return texture;
}

Task Animate(Handle<TextureWidget> widget) {
    float elapsed = 0;
    int step = 0;
    do {
        widget->SetTexture(FrameOf(step));
        co_await NextFrame();
        // Catches up by whole steps after a slow frame: 0.25 elapsed seconds advance two steps and
        // carry 0.05 over.
        for (elapsed += Time::DeltaTime(); elapsed > kStepSeconds; elapsed -= kStepSeconds) {
            step = (step + 1) % kStepCount;
        }
    } while (widget->GetNode()->ActiveInHierarchy());
    ShinyTextureTool::StopShiny(widget);
}

}  // namespace

Handle<TextureWidget> ShinyTextureTool::CreateTo(Handle<Node> parent, int depth, int width, int height) {
    const Handle<TextureWidget> widget = Node::Create("ShinyTexture", parent)->Add<TextureWidget>();
    widget->SetDepth(depth);
    widget->SetSize(Vec2(width, height));
    LoadShinyTextureResource(widget);
    return widget;
}

void ShinyTextureTool::LoadShinyTextureResource(Handle<TextureWidget> widget) {
    widget->SetUvRect({0, 0, 1, 1});
}

void ShinyTextureTool::StartShiny(Handle<TextureWidget> widget) {
    if (!widget) {
        return;
    }
    widget->GetNode()->SetActive(true);
    const Handle<Sparkle> sparkle = widget->GetNode()->GetOrAdd<Sparkle>();
    // A repeated start keeps the running animation instead of adding a second task.
    if (!sparkle->task) {
        sparkle->task = StartTask(Animate(widget), &*sparkle);
    }
}

void ShinyTextureTool::StopShiny(Handle<TextureWidget> widget) {
    if (!widget) {
        return;
    }
    widget->GetNode()->SetActive(false);
    if (const Handle<Sparkle> sparkle = widget->GetNode()->Get<Sparkle>()) {
        // The stored handle is emptied before Stop runs, so the next StartShiny finds no task and
        // begins a new one.
        std::exchange(sparkle->task, {}).Stop();
    }
}

void ShinyTextureTool::Refresh(Handle<TextureWidget>& widget, Handle<Node> icon, const Widget& picture,
                               bool isShiny) {
    if (!isShiny) {
        StopShiny(widget);
        return;
    }
    // The new handle goes back through the reference, so later refreshes reuse this widget.
    if (!widget) {
        widget = CreateTo(icon, picture.Depth() + 1, picture.Width() - kInset, picture.Height() - kInset);
    }
    StartShiny(widget);
}

}  // namespace wm
