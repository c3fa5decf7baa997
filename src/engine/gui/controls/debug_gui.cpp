/*
 * Runs an immediate-mode overlay: each pass raises the draw event, and the n-th Button call in it
 * reuses the n-th slot's nodes. A click arrives through the slot's listener, is kept as a flag,
 * and is returned by the call that draws that slot in the next pass. After the pass the flags are
 * cleared and slots that were not drawn are hidden.
 */
#include "engine/gui/controls/debug_gui.h"

#include "engine/gui/event_listener.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/placement.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_loop.h"

namespace wm::DebugGui {
namespace {

constexpr int kDepth = 1'000'000;
constexpr float kGap = 2;
constexpr Color kFace = Color::FromBytes(40, 44, 52, 220);

// The n-th button of each pass is the same button.
struct Slot {
    Handle<Widget> face;
    Handle<Label> caption;
    bool clicked = false;
};

struct Overlay {
    Event<> onDraw;
    Handle<Node> root;
    List<Slot> slots;
    int drawn = 0;
    bool drawing = false;
};

Overlay& State() {
    // Deliberately has no destructor run at exit, so the handles and subscribers in it outlive
    // other statics.
    static Overlay& overlay = *new Overlay;
    return overlay;
}

void RunPass() {
    Overlay& overlay = State();
    if (!overlay.root) {
        // The slots' nodes hang below the root, so once it is gone their handles are of no use;
        // the next button builds both anew.
        overlay.slots.clear();
    }
    overlay.drawn = 0;
    overlay.drawing = true;
    Guard("DebugGui", overlay.onDraw);
    overlay.drawing = false;
    // With five slots and three buttons drawn, slots 3 and 4 are switched off but kept for a later
    // pass. Clearing each flag here makes a click last for one pass.
    for (int index = 0; overlay.root && index < overlay.slots.Count(); ++index) {
        overlay.slots[index].face->GetNode()->SetActive(index < overlay.drawn);
        overlay.slots[index].clicked = false;
    }
}

void AddSlot() {
    Overlay& overlay = State();
    if (!overlay.root) {
        const Handle<UIRoot> root = UIRoot::Create("DebugGui");
        root->SetDepth(kDepth);
        overlay.root = root->GetNode();
        overlay.root->KeepAcrossScenes();
    }
    const Handle<Node> node = Node::Create("Button", overlay.root);
    const Slot slot{node->Add<ColorRect>(), Node::Create("Caption", node)->Add<Label>()};
    slot.face->SetColor(kFace);
    slot.caption->SetMarkup(false);
    const int index = overlay.slots.Count();
    // Captures the index, since a reference into the list could dangle when a later slot makes it
    // grow.
    EventListener::Of(node)->onClick.Add(nullptr, [index] { State().slots[index].clicked = true; });
    overlay.slots.push_back(slot);
}

}  // namespace

Event<>& OnDraw() {
    static bool hooked = false;
    if (!std::exchange(hooked, true)) {
        SceneLoop::On(SceneLoop::Phase::Animation).Add(nullptr, RunPass);
    }
    return State().onDraw;
}

bool Button(int x, int y, int width, int height, std::string_view caption) {
    Overlay& overlay = State();
    if (!overlay.drawing) {
        throw Error("A debug button can only be drawn from DebugGui::OnDraw");
    }
    if (overlay.drawn == overlay.slots.Count()) {
        AddSlot();
    }
    const Slot& slot = overlay.slots[overlay.drawn++];
    // The y axis is turned over: on a screen 1080 high, y 10 and height 40 give a bottom of 1030
    // and a top of 1070.
    const Vec2 bottomLeft(x, Screen::Height() - y - height);
    const Vec2 topRight = bottomLeft + Vec2(width, height);
    PlaceWidget(*slot.face, {GuiSpace::FromScreen(bottomLeft) + kGap, GuiSpace::FromScreen(topRight) - kGap});
    slot.caption->SetSize(slot.face->Size());
    // A click counts only if the slot still shows the caption it had when it was last drawn.
    if (slot.caption->Text() == caption) {
        return slot.clicked;
    }
    // The click, if there was one, was on another button.
    slot.caption->SetText(std::string(caption));
    return false;
}

}  // namespace wm::DebugGui
