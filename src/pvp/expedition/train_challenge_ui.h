#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"
#include "ui/hud/currency_ui_type.h"

namespace MSG {
struct MsgExpeditionBattleReq;
struct MsgExpeditionSweepRes;
}  // namespace MSG

namespace wm {

class Button;
class TrainChallengeAwardLookContainer;
class TrainChallengeEmbattleContainer;
class TrainChallengeMainContainer;
class TrainChallengeUI;
struct ExpeditionNpcConfig;

/// The two back buttons of the expedition window, its border and its currency bar. The second button goes
/// back to the main page, or closes the window when the formation page shows the server's team.
class TrainChallengeUIBackWidget : public UIView {
public:
    static constexpr std::uint32_t kMainPhase = 0;
    static constexpr std::uint32_t kEmbattlePhase = 1;
    static constexpr std::uint32_t kSyncedEmbattlePhase = 2;

    TrainChallengeUIBackWidget(Handle<Node> node, TrainChallengeUI& window, eCurrencyUIType eCUIType);

    void SetPhase(std::uint32_t value);
    void PreOpen();
    void AfterOpen();
    void PreClose();

private:
    void OnEmbattleBack();

    Handle<Button> mainBackButton;
    Handle<Button> embattleBackButton;
    Handle<TrainChallengeUI> trainChallengeUI;
    eCurrencyUIType eCUIType;
    std::uint32_t phase = kMainPhase;
};

/// The expedition: the main page with its layers, the formation page and the award page of one NPC.
class TrainChallengeUI : public TBaseUI<TrainChallengeUI> {
public:
    static constexpr std::uint32_t kMainTab = 0;
    static constexpr std::uint32_t kEmbattleTab = 1;

    std::string ResourceName() override { return "TrainChallengeUI"; }

    void ShowUI(std::uint32_t tabType);
    /// The formation page, read-only, with the team the server keeps for the run.
    void ShowEmbattleUIWithExpeditionPetData();
    /// The award page alone; closing it closes the window.
    void ShowAwardUIWithoutBg(const Ref<ExpeditionNpcConfig>& npc);

    /// Group 0 is the battle team, group 1 the backup.
    List<PetContainerPos> GetPetContainerPosesByPetGroupIndex(std::uint32_t petGroupIndex) const;
    MSG::MsgExpeditionBattleReq GetBattlePackage() const;
    /// Has the window come back on its main page after the expedition's battles.
    static void RegisterReturnToMainScene();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void ShowPages(bool main, bool embattle);
    void onSweepRes(Ref<MSG::MsgExpeditionSweepRes> reply);

    Ref<TrainChallengeUIBackWidget> backWidget;
    Handle<Node> bgContainer;
    Ref<TrainChallengeMainContainer> mainContainer;
    Ref<TrainChallengeEmbattleContainer> embattleContainer;
    Ref<TrainChallengeAwardLookContainer> awardLookContainer;
    bool skipNextBackWidgetOnAfterOpen = false;
};

}  // namespace wm
