#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "pets/info/pet_info_module.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
struct MsgProxyPlayerInfoRes;
}  // namespace MSG

namespace wm {

class CommonTabButton;
class MainUIBackWidget;
class PetIconWidget;
class PetMainInfoContainer;
class TeamPetContainer;

/// The tab row of another player's pets: "TabButton1" to "TabButton5", by `ePetUITabType`. A touched tab
/// is marked and shows its page; the tabs without a page here leave the page as it is.
class ProxyPlayerPetTabContainer : public UIView {
public:
    ProxyPlayerPetTabContainer(Handle<Node> node, Action<ePetUITabType> onShowPage);

    void ShowTabInfo(ePetUITabType tab);

private:
    OrderedMap<ePetUITabType, Ref<CommonTabButton>> petTabDict;
    Action<ePetUITabType> onShowPage;
};

/// Another player's battle pets: his team in a row, the chosen pet's panel and its base and skill pages.
class ProxyPlayerPetUI : public TBaseUI<ProxyPlayerPetUI> {
public:
    void Init() override;
    void Release() override;

    /// The 1-based team slot; 0 or a slot past the team changes nothing.
    void SelectTeamPetInfo(std::uint32_t slot);
    void ShowPet(std::uint32_t slot);
    /// The opening then chooses the base tab.
    void ShowUIByTabType(ePetUITabType tab);
    void switchTabContanier(ePetUITabType tab);

    std::uint32_t GetCurrentPetIndex() const { return unIndex; }
    const Ref<MSG::MsgPetInfo>& GetCurrenctPetInfo() const { return msgPetInfo; }
    const Ref<TeamPetContainer>& GetTeamPetContainer() const { return teamPetContainer; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void OnProxyPlayerInfoResAction(Ref<MSG::MsgProxyPlayerInfoRes> reply);
    void ShowUIInfoModule(ePetUITabType tab);
    void ClearPages();

    Ref<MainUIBackWidget> backWidget;
    Ref<PetMainInfoContainer> petMainInfoContainer;
    Ref<TeamPetContainer> teamPetContainer;
    Ref<ProxyPlayerPetTabContainer> petTabContainer;
    OrderedMap<ePetUITabType, Ref<IPetInfoModule>> petInfoModuleDict;
    List<Ref<MSG::MsgPetInfo>> petInfoList;
    std::uint32_t unIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    ePetUITabType tabType = ePetUITabType::ePUITT_BaseInfo;
};

/// A pet of another player's team in a list; a touch opens his pets on it.
class PPInfoUIPetItem : public UIView {
public:
    explicit PPInfoUIPetItem(Handle<Node> node);

    void Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    const Ref<MSG::MsgPetInfo>& GetMsgPetInfo() const { return msgPetInfo; }

private:
    Ref<PetIconWidget> petIconWidget;
    std::uint32_t petIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
