#pragma once

#include "battle/team/team_pet_widget.h"

namespace wm {

enum class eTimeEventType : int;

/// A team of six by position, counted from 1. Layouts hold an instance of "TeamPetRow".
class TeamPetContainer : public UIView {
public:
    TeamPetContainer(Handle<Node> node, bool isProxyPlayer);

    /// Shows the player's own team.
    void Refresh();

    /// Pets past the sixth are left out.
    void Refresh(const List<Ref<MSG::MsgPetInfo>>& pets);

    /// 0 stands for none.
    void SetSelect(int position);
    int GetSelectIndex() const;

    Ref<TeamPetWidget> GetByPetObjId(std::uint64_t petId) const;
    Ref<TeamPetWidget> GetByPetCfgId(std::uint32_t petCfgId) const;
    Ref<TeamPetWidget> GetTeamPetWidgetBySceneNode(Handle<Node> node) const;

    /// The owning window forwards the clock's events.
    void OnTimeEvent(eTimeEventType kind);

private:
    void Fill(int position, const Ref<MSG::MsgPetInfo>& pet);
    bool RequestSwap(const TeamPetWidget& dragged, Handle<Node> surface) const;

    List<Ref<TeamPetWidget>> slots;
    bool isProxyPlayer;
};

}  // namespace wm
