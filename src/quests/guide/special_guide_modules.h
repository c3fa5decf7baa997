#pragma once

#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "quests/guide/guide_module.h"

namespace wm {

struct QuestInfo;
enum class eFightRoomState : int;
enum class eVKBallHitType : int;

/// Walks a new player who has no pet to the starter-pet choice.
class AutoSelectPetGuideModule : public IGuideModule {
public:
    void Init() override;
    void Release() override;

private:
    static Task WalkToStarterChoice();
};

/// The guides of the first catch: 6 as the wild battle starts, then 7 or 8 by the wild pet's health at each
/// command choice. A missed ball ends the running guide.
class CatchPetGuideModule : public IGuideModule {
public:
    static constexpr std::uint32_t kCatchQuest = 9;
    static constexpr std::uint32_t kBattleStartGuide = 6;
    static constexpr std::uint32_t kHealthyPetGuide = 7;
    static constexpr std::uint32_t kWeakPetGuide = 8;

    void Init() override;
    void Release() override;

private:
    void OnPreStartFight();
    void OnSwitchRoomState(eFightRoomState state);
    void OnThrowBallHit(eVKBallHitType hit);
};

// Their guides are not settled yet, so they listen to nothing and start nothing.
class ErrorStateRelieveGuideModule : public IGuideModule {};
class FirstEnterGameGuideModule : public IGuideModule {};
class BlackCrowGuideModule : public IGuideModule {};

}  // namespace wm
