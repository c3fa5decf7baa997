/*
 * Drives a player along a road by taps, one move at a time, and through the windows in between.
 * `MakeMove` makes at most one move per call, so a caller repeats it until the road ends. The
 * other methods are fixed routes through the HUD, each waiting for a window before tapping in it.
 * `CloseWindows` is their way back to the HUD, and the login goes through it both before and
 * after.
 */
#include "support/game/road_journey.h"

#include "engine/base/format.h"
#include "ui/framework/ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm::test {
namespace {

constexpr float kLookSeconds = 0.5F;
constexpr int kMostClosings = 12;
constexpr const char* kCloseButtonNames[] = {"CloseButton", "BackButton", "BlurButton"};

}  // namespace

void RoadJourney::MakeMove(const List<Move>& roadMoves) {
    const List<Move> common = {
        {"MessageBoxUI/OkButton"}, {"ConfirmBoxUI/YesButton"}, {"ConfirmBoxUI/OkButton"}};
    // When no move can be made, nothing happens, and the caller may try again later.
    for (const List<Move>* moves : {&common, &roadMoves}) {
        for (const Move& move : *moves) {
            if (TryMove(move)) {
                return;
            }
        }
    }
}

void RoadJourney::LogInAgain() {
    // The log-out goes through the trainer card, which windows in front would keep from the taps.
    CloseWindows();
    LogOutThroughTheCard();
    WaitForLoginStage();
    LogIn();
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitUntil("the world", [] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    // What comes up on entering the world is in the road's way.
    RunFor(kLookSeconds);
    CloseWindows();
}

void RoadJourney::CloseWindows() {
    for (int closing = 0; !CanTap("PlayerHeadUI/HeadButton"); ++closing) {
        // Passes that find nothing to close count too, so this gives up after 12 passes of half a
        // second. The assertion leaves only this method; the caller goes on.
        ASSERT_LT(closing, kMostClosings) << "No way back to the world from: " << Join(VisibleTexts(), " | ");
        // The HUD may be hidden for a moment, with nothing to close.
        if (const Handle<Node> close = FindCloseButton()) {
            Tap(close);
        }
        RunFor(kLookSeconds);
    }
}

bool RoadJourney::TryMove(const Move& move) {
    // "MessageBoxUI/OkButton" is a path, while a name with neither a slash nor "Button" in it,
    // such as "Kestrel", is text to look for.
    const bool isText = !Contains(move.button, "/") && !Contains(move.button, "Button");
    if (!move.when()) {
        return false;
    }
    // Counts as made whatever `act` does, so a `when` that keeps holding keeps the moves after it
    // from their turn.
    if (move.act) {
        move.act();
        return true;
    }
    if (isText) {
        if (!Shows(move.button)) {
            return false;
        }
        TapText(move.button);
        return true;
    }
    if (!IsShown(move.button) || !CanTap(move.button)) {
        return false;
    }
    Tap(move.button);
    return true;
}

/// Of the open windows' close buttons, one that can be tapped, the newest window's first.
Handle<Node> RoadJourney::FindCloseButton() {
    const List<Handle<BaseUI>>& windows = UIMgr::Instance().GetAllOpenUIList();
    // Goes from the end of the list, where the newest window is, since an older one may lie
    // covered.
    for (int index = windows.Count() - 1; index >= 0; --index) {
        if (const Handle<Node> close = FindCloseButtonBelow(windows[index]->GetSceneNode())) {
            return close;
        }
    }
    return nullptr;
}

Handle<Node> RoadJourney::FindCloseButtonBelow(const Handle<Node>& node) {
    // The whole name must match, and a node comes before its children, so the first hit in
    // depth-first order wins.
    const bool isClose = std::ranges::find(kCloseButtonNames, node->Name()) != std::end(kCloseButtonNames);
    if (isClose && IsShown(node) && CanTap(node)) {
        return node;
    }
    for (int index = 0; index < node->ChildCount(); ++index) {
        if (const Handle<Node> close = FindCloseButtonBelow(node->Child(index))) {
            return close;
        }
    }
    return nullptr;
}

void RoadJourney::OpenLeagueHub(int level, std::initializer_list<int> species) {
    ReachLevel(level);
    for (const int one : species) {
        Gm(Format("addpet {0} 30", one));
    }
    // Reaching the level has to bring this window up, or the wait fails; it is tapped away before
    // the HUD's button is used.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("MainIconUI/LeagueButton");
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
}

void RoadJourney::OpenTrainersDoor() {
    constexpr char kChallengeMenu[] = "MainIconUI/RightBottomContainer/RightPanel/Container/FightButton";
    constexpr char kTrainersDoor[] = "ChallengeEnterUI/NewScrollView/33";
    Gm("openfunc 33");
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    // Until it has gone, it could catch the tap meant for the menu button.
    WaitUntilGone("FuncOpenUI");
    WaitFor(kChallengeMenu);
    Tap(kChallengeMenu);
    WaitFor(kTrainersDoor);
    Shot("challenge_menu");
    Tap(kTrainersDoor);
    WaitFor("WorldNpcNewUI/LeftContainer/NewScrollView/Table");
    WaitForText("Kestrel");
}

void RoadJourney::PickFormation(int pets) {
    WaitFor("CommonFormationUI");
    const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
    for (int index = 0; index < pets; ++index) {
        // Picks by place in the list, so at least `pets` entries must be there.
        Tap(listed->Child(index));
        Settle();
    }
}

}  // namespace wm::test
