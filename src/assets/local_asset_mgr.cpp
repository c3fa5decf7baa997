#include "assets/local_asset_mgr.h"

#include <filesystem>

#include "assets/asset_bundle_mgr.h"
#include "assets/game_ab_mgr.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/atlas.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/platform/package.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"
#include "pets/tables/pet_config.h"
#include "world/model/avatar_tool.h"

namespace wm {
namespace {

Ref<AssetBundle> ReadBuiltInResources() {
    const std::filesystem::path folder = Package::Folder() / "resources";
    AssetBundle::Files files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.emplace_back(entry.path().lexically_relative(folder).generic_string(),
                               Files::Read(entry.path()));
        }
    }
    return MakeRef<AssetBundle>("resources", std::move(files));
}

}  // namespace

Ref<Asset> LocalAssetMgr::LoadABAsset(std::string_view assetBundleName, std::string_view resName,
                                      const AssetKind& kind) {
    return AssetBundleMgr::Instance().LoadAsset(assetBundleName, resName, kind);
}

template <class T>
Ref<T> LocalAssetMgr::LoadFrom(std::string_view folder, std::string_view name, std::string_view assetName) {
    return LoadABAsset<T>(Format("{0}/{1}", folder, name), assetName.empty() ? name : assetName);
}

Ref<TextAsset> LocalAssetMgr::LoadConfig(std::string_view configTextName, std::string_view assetName) {
    return LoadFrom<TextAsset>("config", configTextName, assetName);
}

Ref<Prefab> LocalAssetMgr::LoadUI(std::string_view windowName) {
    return LoadFrom<Prefab>("ui", windowName);
}

Ref<Prefab> LocalAssetMgr::LoadUIForOneWindow(std::string_view windowName) {
    return AssetBundleMgr::Instance()
        .LoadAssetForOneUse(Format("ui/{0}", windowName), windowName, kAssetKind<Prefab>)
        .As<Prefab>();
}

Ref<Prefab> LocalAssetMgr::LoadUISharedTemplate(std::string_view templateName) {
    return LoadFrom<Prefab>("dependent/ui/prefab", templateName);
}

Ref<Prefab> LocalAssetMgr::LoadUIPrefabGO(std::string_view name) {
    return LoadUISharedTemplate(name);
}

Ref<Atlas> LocalAssetMgr::LoadAtlas(std::string_view atlasname) {
    return LoadFrom<Atlas>("dependent/ui/atlas", atlasname);
}

Ref<Prefab> LocalAssetMgr::LoadPet(std::string_view petName, bool isFlash, ePetSexType sexType) {
    return LoadFrom<Prefab>("model/sprite", petName, GetPetResName(petName, isFlash, sexType));
}

std::string LocalAssetMgr::GetPetResName(std::string_view petName, bool isFlash, ePetSexType /*sexType*/) {
    return Format(isFlash ? "{0}Flash" : "{0}", petName);
}

Ref<Prefab> LocalAssetMgr::LoadRole(ePlayerRoleType playerRoleType) {
    if (playerRoleType == ePlayerRoleType::ePST_RoleMale) {
        return LoadFrom<Prefab>("model/role", "hero");
    }
    return playerRoleType == ePlayerRoleType::ePST_RoleFemale ? LoadFrom<Prefab>("model/role", "heroine")
                                                              : nullptr;
}

namespace {

// Empty for a role that is neither male nor female.
std::string AvatarPartBundle(eAvatarPartType avatarType, std::uint32_t param1,
                             ePlayerRoleType playerRoleType) {
    const bool isMale = playerRoleType == ePlayerRoleType::ePST_RoleMale;
    if (!isMale && playerRoleType != ePlayerRoleType::ePST_RoleFemale) {
        return {};
    }
    return Format("model/role/{0}/{0}_{1}", isMale ? "male" : "female",
                  AvatarTool::GetAvatarFullName(avatarType, param1));
}

std::shared_ptr<const void> PrepareBundle(const std::string& bundleName) {
    const Ref<AssetBundle> bundle = bundleName.empty() ? nullptr : Assets::OpenBundle(bundleName);
    return bundle ? bundle->PrepareAhead() : nullptr;
}

}  // namespace

Ref<Prefab> LocalAssetMgr::LoadAvatarPart(eAvatarPartType avatarType, std::uint32_t param1,
                                          ePlayerRoleType playerRoleType) {
    const std::string bundle = AvatarPartBundle(avatarType, param1, playerRoleType);
    return bundle.empty() ? nullptr
                          : LoadABAsset<Prefab>(bundle, AvatarTool::GetAvatarFullName(avatarType, param1));
}

std::shared_ptr<const void> LocalAssetMgr::PrepareAvatarPart(eAvatarPartType avatarType, std::uint32_t param1,
                                                             ePlayerRoleType playerRoleType) {
    return PrepareBundle(AvatarPartBundle(avatarType, param1, playerRoleType));
}

std::shared_ptr<const void> LocalAssetMgr::PreparePet(std::string_view petName) {
    return PrepareBundle(Format("model/sprite/{0}", petName));
}

bool LocalAssetMgr::IsHavePetCfgIdAB(std::uint32_t petCfgId) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    return species && GameABMgr::Instance().IsHaveAB(ToLower("model/sprite/" + species->ResourceName));
}

Ref<Prefab> LocalAssetMgr::LoadModel(std::string_view modelName) {
    return LoadFrom<Prefab>("model/human", modelName);
}

Ref<Prefab> LocalAssetMgr::LoadBicycle(std::string_view modelName) {
    return LoadFrom<Prefab>("model/bicycle", modelName);
}

Ref<Prefab> LocalAssetMgr::LoadDropItem(std::string_view modelName) {
    return LoadFrom<Prefab>("model/drop", modelName);
}

Ref<Prefab> LocalAssetMgr::LoadBerry(std::string_view modelName) {
    return LoadFrom<Prefab>("model/berry", modelName);
}

Ref<Prefab> LocalAssetMgr::LoadSceneNode(std::string_view abName, std::string_view modelName) {
    return LoadABAsset<Prefab>(abName, modelName);
}

Ref<Prefab> LocalAssetMgr::LoadSkillEffect(std::string_view effectFolder, std::string_view effectName) {
    return LoadFrom<Prefab>("effect/skill", effectFolder, effectName);
}

Ref<Prefab> LocalAssetMgr::LoadUIEffect(std::string_view effectFolder, std::string_view effectName) {
    return LoadFrom<Prefab>("effect/ui", effectFolder, effectName);
}

Ref<Prefab> LocalAssetMgr::LoadSceneEffect(std::string_view effectFolder, std::string_view effectName) {
    return LoadFrom<Prefab>("effect/scene", effectFolder, effectName);
}

Ref<Prefab> LocalAssetMgr::LoadPetEffect(std::string_view effectFolder, std::string_view effectName) {
    return LoadFrom<Prefab>("effect/pet", effectFolder, effectName);
}

Ref<AudioClip> LocalAssetMgr::LoadSound(std::string_view soundName) {
    return LoadFrom<AudioClip>("sound", soundName);
}

Ref<AudioClip> LocalAssetMgr::LoadTRVXSound(std::string_view soundName) {
    return LoadFrom<AudioClip>("sound/TRVX", soundName);
}

Ref<Texture> LocalAssetMgr::LoadSceneMinimap(std::string_view sceneName) {
    return LoadFrom<Texture>("scene/map", Format("{0}_map", sceneName));
}

Task LocalAssetMgr::LoadBattleScene(std::string /*battleSceneName*/) {
    co_return;
}

Ref<Prefab> LocalAssetMgr::LoadResource(std::string_view path, std::string_view name, bool fromLocal,
                                        std::string_view /*noLocalPath*/) {
    return fromLocal ? LoadResource<Prefab>(Format("Prefab/{0}", path), name) : nullptr;
}

Ref<Asset> LocalAssetMgr::LoadResource(std::string_view path, std::string_view name, const AssetKind& kind) {
    return GetBuiltInResources()->Load(Format("{0}/{1}", path, name), kind);
}

Ref<AssetBundle> LocalAssetMgr::GetBuiltInResources() {
    if (!resources) {
        resources = ReadBuiltInResources();
    }
    return resources;
}

}  // namespace wm
