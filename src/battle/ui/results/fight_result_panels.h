#pragma once

#include "battle/ui/results/consortia_boss_success_ui.h"
#include "battle/ui/results/npc_fight_result_success_ui.h"
#include "pets/info/pet_info_module.h"

namespace MSG {
struct MsgFightBossInfo;
struct MsgFightFinishReward;
}  // namespace MSG

namespace wm {

enum class eFightSuccessNpcType : int {
    eFSNT_None = 0,
    eFSNT_Field = 1,
    eFSNT_Npc = 2,
    eFSNT_RuneTower = 3,
    eFSNT_ConsortiaBoss = 4,
};

/// The victory part that is just a row of pets.
class FieldFightResultSuccessUI : public FightResultPetRows {
public:
    using FightResultPetRows::FightResultPetRows;

    /// Takes experience records or battle pets.
    template <class Entry>
    void ShowUI(const List<Entry>& entries) {
        if (Show(entries)) {
            SetVisible(true);
        }
    }

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetY(float y) { parentGO->SetLocalPosition({parentGO->LocalPosition().x, y, 0}); }
};

/// The victory part that is just a list of rewards.
class TowerFightResultSuccessUI : public UIView {
public:
    explicit TowerFightResultSuccessUI(Handle<Node> node);

    void ShowUI(const Ref<MSG::MsgFightFinishReward>& reward);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    FightRewardList rewardGrid;
};

/// A panel whose title pops up whenever it is shown, followed by an effect.
class FightResultPanel : public UIView {
public:
    void SetVisible(bool visible);

protected:
    FightResultPanel(Handle<Node> node, std::string_view effectName);

    Handle<Node> title;

private:
    Handle<Node> effect;
};

/// Its buttons name the pet window's page that makes the team stronger.
class FightResultFailedUI : public FightResultPanel {
public:
    FightResultFailedUI(Handle<Node> node, Action<ePetUITabType> onStronger);
};

class FightResultSuccessUI : public FightResultPanel {
public:
    explicit FightResultSuccessUI(Handle<Node> node);

    void ShowUI(eFightSuccessNpcType kind, const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth,
                std::uint32_t stars, const Ref<MSG::MsgFightFinishReward>& reward,
                const Ref<MSG::MsgFightBossInfo>& bossInfo);

    /// The stars are still being revealed.
    bool IsAnimating() const;
    bool IsAddExping() const;

private:
    FieldFightResultSuccessUI fieldUI;
    NPCFightResultSuccessUI npcUI;
    TowerFightResultSuccessUI towerUI;
    ConsortiaBossSuccessUI bossUI;
    eFightSuccessNpcType successType = eFightSuccessNpcType::eFSNT_None;
};

}  // namespace wm
