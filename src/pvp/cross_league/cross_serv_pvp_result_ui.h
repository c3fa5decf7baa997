#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct FightFinished;
struct MsgCrossServerEndFightPlayerInfo;
}  // namespace MSG

namespace wm {

class FightRewardList;
class FightRoom;
class Label;
class ModelPreviewWidget;
class PetIconWidget;
class PvpLeagueGradeContainer;
class Sprite;
enum class eFightRoomType : int;

/// One player's row of a finished battle between players: model, name, pets, points with their change, the
/// mode's points earned and the grade with an arrow.
class CrossServPvpResultPlayerInfo : public UIView {
public:
    static constexpr int kPets = 6;

    explicit CrossServPvpResultPlayerInfo(Handle<Node> node);

    void Refresh(eFightRoomType roomType, const Ref<MSG::MsgCrossServerEndFightPlayerInfo>& entry);
    void Clear();
    void OnPreOpen();
    void OnPreClose();
    void setDownPartWidetsVisible(bool visible);

    /// "1025(+25)", "980(-20)" or "1000".
    static std::string PointText(std::uint32_t fromPoint, std::uint32_t toPoint);

private:
    Ref<ModelPreviewWidget> previewWidget;
    Handle<Label> nameLabel;
    List<Ref<PetIconWidget>> petIconList;
    Handle<Label> pointLabel;
    Handle<Sprite> leaguePointSprite;
    Handle<Label> addLeaguePointLabel;
    Ref<PvpLeagueGradeContainer> gradeContainer;
    Handle<Node> upArrowSprite;
    Handle<Node> downArrowSprite;
    List<Handle<Node>> downPartWidgetList;
};

/// After a battle of the cross-server league: both players' rows and the banner, then the rewards.
class CrossServPvpResultUI : public TBaseUI<CrossServPvpResultUI> {
public:
    void ShowUI(Handle<FightRoom> room, Ref<MSG::FightFinished> finished);
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnContinue();
    void Leave();

    Ref<MSG::FightFinished> msgFightFinished;
    Handle<FightRoom> fightRoom;
    Ref<CrossServPvpResultPlayerInfo> myResult;
    Ref<CrossServPvpResultPlayerInfo> otherResult;
    Handle<Node> infoContainer;
    Handle<Node> rwdContainer;
    Handle<Node> winSprite;
    Handle<Node> loseSprite;
    Ref<FightRewardList> rewardGrid;
};

}  // namespace wm
