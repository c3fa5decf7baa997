#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "ui/framework/base_ui.h"

namespace wm {

class MainUIBackWidget;
class WorldMapSceneInfoContainer;
struct PetAreaConfig;
struct SceneConfig;
struct WorldMapConfig;

class WorldMapTab : public UIView {
public:
    using UIView::UIView;

    void SetRed(bool lit) { BindNode("Redpoint")->SetActive(lit); }
    void SetSelected(bool selected);
    void SetBtnOnClicked(Action<> action) { OnClick({}, std::move(action)); }
};

/// One town or road on the picture.
class WorldMapSceneIconWidget : public UIView {
public:
    WorldMapSceneIconWidget(Handle<Node> node, Ref<WorldMapConfig> entry, Action<> onClicked);
};

/// The picture of the whole world. It opens with the scene map on top, as its second tab.
class WorldMapUI : public TBaseUI<WorldMapUI> {
public:
    /// Marks where the player is or, for the pet dex, the entries where a pet lives.
    void ShowUI(bool isShowPetDexPos = false, const List<std::uint32_t>& worldMapIdList = {},
                Ref<PetAreaConfig> petArea = nullptr);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void initSceneIconWidget(std::string_view group, std::uint32_t firstId, std::uint32_t lastId);
    void refreshPlayerPos();
    void refreshPetPos(const List<std::uint32_t>& worldMapIdList);
    Handle<Node> CopyMark(std::string_view templatePath, std::string name, Vec3 position);
    void onWorldMapIconWidgetClicked(const Ref<WorldMapConfig>& entry);
    void AimAreaTab(const Ref<WorldMapConfig>& entry);
    void RefreshTabButtonState();
    void OnRedpointChangeState();

    /// That of the pet's area, or else the player's.
    Ref<SceneConfig> SceneOfInterest() const;

    Ref<MainUIBackWidget> backWidget;
    OrderedMap<std::uint32_t, Ref<WorldMapSceneIconWidget>> sceneIconDict;
    Handle<Node> playerPosSprite;
    Handle<Node> selectedSprite;
    Ref<WorldMapSceneInfoContainer> sceneInfoContainer;
    Ref<WorldMapTab> worldTab;
    Ref<WorldMapTab> areaTab;
    List<Handle<Node>> tempGOList;
    Ref<PetAreaConfig> petAreaConfig;
};

}  // namespace wm
