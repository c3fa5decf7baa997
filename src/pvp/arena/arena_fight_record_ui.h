#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgArenaFightDeafeatedRes;
struct MsgArenaReportInfo;
}  // namespace MSG

namespace wm {

class Label;
class Sprite;
class UITabContainer;
template <class TKey, class TValue>
class UIGridTemplate;

/// One report: the player on the left, the other player on the right, and who won.
class ArenaFightRecordWidget : public IGridItemValue {
public:
    /// Newer reports get smaller names, so that they sort first.
    static std::string RowName(std::uint32_t timeStamp);

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgArenaReportInfo>& report);

private:
    Ref<MSG::MsgArenaReportInfo> reportInfo;
    Handle<Sprite> playerHeadSprite;
    Handle<Label> playerLvLabel;
    Handle<Label> playerNameLabel;
    Handle<Sprite> headSprite;
    Handle<Label> lvLabel;
    Handle<Label> nameLabel;
    Handle<Node> winSprite;
    Handle<Node> loseSprite;
};

/// The arena's reports, newest first, and the answers to a revenge challenge.
class ArenaFightRecordUI : public TBaseUI<ArenaFightRecordUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Draw();
    void OnFightDefeatedRes(Ref<MSG::MsgArenaFightDeafeatedRes> reply);

    Ref<UITabContainer> tabContainer;
    Ref<UIGridTemplate<std::uint64_t, ArenaFightRecordWidget>> defendRecordGrid;
    Handle<Node> defendNoRecordWidget;
};

}  // namespace wm
