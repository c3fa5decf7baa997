#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgRuneDataInfo;
struct MsgRunePosInfo;
struct MsgRunePowerUpRes;
struct MsgRunePowerUpTenRes;
}  // namespace MSG

namespace wm {

class Label;
class RuneMainStats;
class RuneReinforceMaterialContainer;
class RuneSubStats;
class RuneWidget;

/// The power-up and ten power-up buttons, or Stop while a result plays.
class RuneReinforceBtnContainer : public UIView {
public:
    RuneReinforceBtnContainer(Handle<Node> node, Action<bool> onPowerUp, Action<> onStop);

    void SetStopState(bool isStop);
    bool IsStopState() const;

private:
    Handle<Node> powerUpButton;
    Handle<Node> tenPowerUpButton;
    Handle<Node> stopPowerUpButton;
};

/// Powers one rune up, once or ten times, with an optional odds item. The rune is that of the bag (group 0,
/// the bag index) or of a team pet (its id, the slot less one).
class RuneReinforceUI : public TBaseUI<RuneReinforceUI> {
public:
    std::string ResourceName() override { return "RuneReinforceUI"; }

    void ShowUI(std::uint64_t groupId, std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);
    void Refresh(std::uint64_t groupId, std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);

    const Ref<MSG::MsgRuneDataInfo>& GetRuneDataInfo() const { return runeDataInfo; }
    std::uint64_t GetGroupId() const { return groupId; }
    std::uint32_t GetRuneIndex() const { return runeIndex; }
    const Ref<RuneReinforceMaterialContainer>& GetMaterialContainer() const { return materialContainer; }

    /// Of the next level; all bits set without a row for it.
    std::uint32_t GetCostDuskNumber() const;
    std::uint32_t GetCostGold() const;

    void BreakAnimation() { breakAnimationFlag = true; }
    bool IsAnimating() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    bool DrawMainStats(std::uint32_t cap);
    void DrawSubStats();
    void DrawLastLevels();
    bool CanPowerUp() const;
    void OnPowerUp(bool isTen);
    void OnPowerUpRes(Ref<MSG::MsgRunePowerUpRes> reply);
    void OnPowerUpTenRes(Ref<MSG::MsgRunePowerUpTenRes> reply);
    void OnTeamPetInfoSync();
    Task ShowResults(List<bool> success, List<Ref<MSG::MsgRuneDataInfo>> runes, std::uint32_t slotIndex);
    Task WaitForEffect(float duration);
    void ShowAttempt(bool success, const Ref<MSG::MsgRuneDataInfo>& rune, std::uint32_t slotIndex);
    void Close();

    std::uint64_t groupId = 0;
    std::uint32_t runeIndex = 1;
    Ref<MSG::MsgRuneDataInfo> runeDataInfo;
    bool breakAnimationFlag = false;
    Handle<Node> effectParent;
    Handle<Node> effect;
    Ref<RuneWidget> runeWidget;
    Handle<Label> nameLabel;
    Ref<RuneMainStats> mainStats;
    List<Ref<RuneSubStats>> subStats;
    Handle<Node> addAttrLabel;
    Ref<RuneReinforceMaterialContainer> materialContainer;
    Ref<RuneReinforceBtnContainer> btnContainer;
};

}  // namespace wm
