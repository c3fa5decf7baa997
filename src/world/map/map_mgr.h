#pragma once

#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgMapGetRwdRes;
struct MsgMapItemInfo;
struct MsgMapItemInfoSync;
}  // namespace MSG

namespace wm {

class MapSettings;
class Texture;
struct SceneConfig;

/// Keeps the picture behind the minimap and the scene map, and what the server says of each world-map entry.
class MapMgr : public Singleton<MapMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Empty when the scene has no picture. Its bundle does not stay loaded.
    static Ref<Texture> LoadPicture(const SceneConfig& scene);

    /// The same, but the scene that the minimap shows gives the minimap's picture, which is not read again.
    Ref<Texture> PictureOf(const SceneConfig& scene) const;

    Handle<MapSettings> Settings() const { return settings; }
    bool IsMiniMap() const;

    /// Whether the server allows flights there.
    bool IsOpen(std::uint32_t mapId) const;
    bool IsOpenBySceneId(std::uint32_t sceneId) const;
    bool IsGetMapRwd(std::uint32_t mapId) const;
    bool IsGetNpcStarRwd(std::uint32_t mapId, std::uint32_t index) const;

    void MapGetRwdReq(std::uint32_t mapId);
    void RefreshRedpoint();

    Event<> OnMapItemInfoAction;
    Event<Ref<MSG::MsgMapGetRwdRes>> OnGetRwdAction;

private:
    void onInfoSync(Ref<MSG::MsgMapItemInfoSync> sync);
    void onGetRwdRes(Ref<MSG::MsgMapGetRwdRes> reply);
    void OnDisConnecAction() { msgMapItemDict.clear(); }
    void OnFirstEnterSceneFinshedAction();
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStagePreSuccessAction(eGameStage curStage, eGameStage lastStage);

    Handle<MapSettings> settings;
    /// Whose picture the minimap shows.
    std::string pictureScene;
    OrderedMap<std::uint32_t, Ref<MSG::MsgMapItemInfo>> msgMapItemDict;
};

}  // namespace wm
