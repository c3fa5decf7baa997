#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/singleton.h"
#include "engine/base/task.h"
#include "engine/io/asset.h"

namespace wm {

class AssetBundle;
class Atlas;
class AudioClip;
class Prefab;
class Texture;
enum class eAvatarPartType : int;
enum class ePetSexType : int;
enum class ePlayerRoleType : int;

/// Knows in which bundle each kind of asset lies. Names may be in any case. Every loader opens the bundle,
/// installing it first if need be, and answers empty when the bundle or the asset is missing.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    template <class T>
    Ref<T> LoadABAsset(std::string_view assetBundleName, std::string_view resName) {
        return LoadABAsset(assetBundleName, resName, kAssetKind<T>).template As<T>();
    }

    Ref<TextAsset> LoadConfig(std::string_view configTextName, std::string_view assetName = {});
    Ref<Prefab> LoadUI(std::string_view windowName);
    /// The same for the window's own build, which alone holds the layout unless it was loaded before.
    Ref<Prefab> LoadUIForOneWindow(std::string_view windowName);
    Ref<Prefab> LoadUISharedTemplate(std::string_view templateName);
    /// A shared piece of a window's scene, such as the stat radar.
    Ref<Prefab> LoadUIPrefabGO(std::string_view name);
    Ref<Atlas> LoadAtlas(std::string_view atlasname);

    /// Both sexes of a species share one model.
    Ref<Prefab> LoadPet(std::string_view petName, bool isFlash, ePetSexType sexType);
    static std::string GetPetResName(std::string_view petName, bool isFlash, ePetSexType sexType);

    /// Whether the species' bundle is open. It loads nothing.
    bool IsHavePetCfgIdAB(std::uint32_t petCfgId);

    /// Empty for a role that is neither male nor female.
    Ref<Prefab> LoadRole(ePlayerRoleType playerRoleType);
    Ref<Prefab> LoadAvatarPart(eAvatarPartType avatarType, std::uint32_t param1,
                               ePlayerRoleType playerRoleType);

    /// For loads that follow at once: the models of the part's or the species' bundle are parsed on workers
    /// meanwhile, until the hold goes. Empty when there is no such bundle.
    std::shared_ptr<const void> PrepareAvatarPart(eAvatarPartType avatarType, std::uint32_t param1,
                                                  ePlayerRoleType playerRoleType);
    std::shared_ptr<const void> PreparePet(std::string_view petName);

    Ref<Prefab> LoadModel(std::string_view modelName);
    Ref<Prefab> LoadBicycle(std::string_view modelName);
    Ref<Prefab> LoadDropItem(std::string_view modelName);
    Ref<Prefab> LoadBerry(std::string_view modelName);
    Ref<Prefab> LoadSceneNode(std::string_view abName, std::string_view modelName);

    /// An effect without a name is named like its folder.
    Ref<Prefab> LoadSkillEffect(std::string_view effectFolder, std::string_view effectName = {});
    Ref<Prefab> LoadUIEffect(std::string_view effectFolder, std::string_view effectName = {});
    Ref<Prefab> LoadSceneEffect(std::string_view effectFolder, std::string_view effectName = {});
    Ref<Prefab> LoadPetEffect(std::string_view effectFolder, std::string_view effectName = {});

    Ref<AudioClip> LoadSound(std::string_view soundName);
    Ref<AudioClip> LoadTRVXSound(std::string_view soundName);
    Ref<Texture> LoadSceneMinimap(std::string_view sceneName);

    /// A battle scene comes with the stage switch; this ends at once.
    Task LoadBattleScene(std::string battleSceneName);

    /// The prefab "Prefab/<path>/<name>" that ships inside the application, outside every bundle; empty
    /// unless `fromLocal`.
    Ref<Prefab> LoadResource(std::string_view path, std::string_view name, bool fromLocal,
                             std::string_view noLocalPath);

    /// The built-in resource "<path>/<name>".
    template <class T>
    Ref<T> LoadResource(std::string_view path, std::string_view name) {
        return LoadResource(path, name, kAssetKind<T>).template As<T>();
    }

    /// The files that ship inside the application, read on first use. A test may lend others.
    Ref<AssetBundle> GetBuiltInResources();
    void SetBuiltInResources(Ref<AssetBundle> bundle) { resources = std::move(bundle); }

private:
    Ref<Asset> LoadABAsset(std::string_view assetBundleName, std::string_view resName, const AssetKind& kind);
    Ref<Asset> LoadResource(std::string_view path, std::string_view name, const AssetKind& kind);

    /// The asset of the bundle "<folder>/<name>", by default the one called `name`.
    template <class T>
    Ref<T> LoadFrom(std::string_view folder, std::string_view name, std::string_view assetName = {});

    Ref<AssetBundle> resources;
};

}  // namespace wm
