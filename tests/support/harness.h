#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "support/log_check.h"
#include "support/target.h"

namespace wm::test {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

inline constexpr ScreenShape kScreen16x9{"16x9", 1280, 720};
inline constexpr ScreenShape kScreen20x9{"20x9", 1600, 720};
inline constexpr ScreenShape kScreen4x3{"4x3", 1200, 900};

/// Runs the engine with no display and a stepped clock, and acts on it as a player would. Bundles come from
/// the packed content. An action that a player could not take throws, which fails the test there.
class Harness {
public:
    static constexpr float kFrameSeconds = 1.0F / 30;

    Harness();
    Harness(const Harness&) = delete;
    ~Harness();

    // Time

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// Steps until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);

    /// Before each step, frames that take no time run for as long as `busy` holds: for real I/O.
    void HoldClockWhile(std::function<bool()> busy);

    /// How long `busy` has taken to answer, in all. No play asks it: a timing of the game leaves it out.
    std::chrono::steady_clock::duration AskingTime() const { return asking; }

    // The tree

    /// A GUI root for tests that start no game, made when first asked for. The whole design fits in it.
    Handle<Node> Root();

    /// Builds XML without styles, or the prefab at an address, under `Root` and steps once.
    Handle<Node> Build(std::string_view xml);
    Handle<Node> Open(std::string_view address);

    Handle<Node> Find(const Target& target) const { return target.Require(); }

    template <class T>
    Handle<T> Get(const Target& target) const {
        return target.Require()->Get<T>();
    }

    // Acting. Each goes through hit-testing, and throws when its target is hidden or covered.

    void Tap(const Target& target);

    /// Taps the topmost label that shows exactly this text.
    void TapText(std::string_view text);
    void LongPress(const Target& target, float seconds = 0.8F);

    /// Moves by `delta` in the GUI's world and lets go while still moving.
    void Drag(const Target& target, Vec2 delta, float seconds = 0.3F);
    void DragTo(const Target& target, const Target& destination, float seconds = 0.3F);
    void Scroll(const Target& target, float notches);

    /// Taps the target, selects what it holds and types over that.
    void Type(const Target& target, std::string_view text);
    void TypeText(std::string_view text);
    void PressKey(Key key, bool control = false, bool shift = false);

    // The same by points of the GUI's world, whatever lies there. Each steps once; `TapAt` twice.
    void TapAt(Vec2 point);
    void TouchDown(Vec2 point, int fingerId = 0);
    void TouchMove(Vec2 point, int fingerId = 0);
    void TouchUp(Vec2 point, int fingerId = 0);

    /// A point at which a touch reaches the target. Throws when there is none.
    Vec2 TouchPoint(const Target& target) const;

    // Looking

    /// Whether any widget on or below the target can be seen. False when there is no such node.
    bool IsShown(const Target& target) const;
    bool CanTap(const Target& target) const;

    /// The text, without markup, of the label on the target or the first one shown below it.
    std::string TextOf(const Target& target) const;

    /// The texts of all visible labels, from the back to the front.
    List<std::string> VisibleTexts() const;

    /// Whether a visible label contains `part`. A failure lists what is shown instead.
    testing::AssertionResult Shows(std::string_view part) const;

    // Pictures

    /// Steps once, so that layouts follow.
    void SetScreen(const ScreenShape& shape, int sideInset = 0);

    Image Capture();

    /// The colour drawn at a point of the GUI's world.
    static Color ColorAt(const Image& picture, Vec2 point);

    /// Lets typing texts finish, fails the test for each of `Blemishes`, and writes "<name>.png" when
    /// WILDMERE_SHOTS names a folder.
    void Shot(std::string_view name);

    /// A shot at 16:9, 20:9 and 4:3.
    void ShotAtEveryShape(std::string_view name);

    /// From now on, when WILDMERE_SHOTS names a folder, writes a numbered picture before each action and at
    /// the end.
    void ShootEveryAction();

    /// Visible labels that show a message key or are cut off, and visible sprites that their atlas lacks.
    List<std::string> Blemishes() const;

    /// Excuses the blemishes whose description, which holds the node's path, contains `part`.
    void AllowBlemish(std::string part);

protected:
    /// Writes the last numbered picture, for a fixture that takes the game down itself.
    void EndPictures();

private:
    void BeforeAction(std::string_view action, const Node& target);
    void WaitWhileBusy();
    bool IsBusy();
    void PostTouch(TouchPhase phase, Vec2 point, int fingerId);
    void Swipe(Vec2 from, Vec2 to, float seconds);
    void WritePicture(std::string_view name);
    void WriteNumberedPicture(std::string_view name);

    Handle<Node> root;
    std::function<bool()> busy;
    std::chrono::steady_clock::duration asking{};
    List<std::string> allowedBlemishes;
    bool shootsActions = false;
    int actionCount = 0;
};

/// A fixture with the harness's methods. A suite whose name ends in `Gallery` is a page of `./check gallery`:
///
///     using BagGallery = GuiTest;
///     TEST_F(BagGallery, Empty) { Open("ui/bagui"); Shot("bag_empty"); }
class GuiTest : public testing::Test, public Harness {};

}  // namespace wm::test
