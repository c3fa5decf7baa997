#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

struct AssetBundleDownloadInfo;
class FightRoom;
class PetInfo;
struct SceneConfig;

/// Decides which bundles the start-up leaves for later, and brings those in. Loads may overlap: each keeps
/// its own action, which runs even when a bundle could not be had.
class LoadABPolicyMgr : public Singleton<LoadABPolicyMgr> {
public:
    /// Load names in order, each once.
    using NameSet = List<std::string>;

    bool IsLoadingAB() const { return runningLoads > 0; }

    /// Whether the start-up update leaves this bundle out.
    bool IsFilter(const AssetBundleDownloadInfo& needLzmaAsset) const;

    /// Makes a bundle present and open.
    void CheckAB(std::string_view loadABName, const Action<>& onFinishedAction = {}, bool isBlock = true);
    void CheckPet(std::string_view petName);

    /// The same for all that a world scene needs, over several frames.
    void CheckScene(const Ref<SceneConfig>& sceneCfg, const Action<>& onFinishedAction);

    /// Nothing is loaded ahead of a fight.
    void CheckFightRes(const Ref<FightRoom>&, const Action<>& onFinishedAction) { onFinishedAction(); }

    /// The bundles a world scene needs, in the order they are brought in.
    static NameSet GetSceneABNames(const SceneConfig& sceneCfg);

    static void handlePet(int petCfgId, NameSet& abNameSet, bool isHandlePetDex);
    static void handlePetInfo(const Ref<PetInfo>& petInfo, NameSet& abNameSet, bool isHandlePetDex);

private:
    void loadABList(const List<std::string>& names, const Action<>& onFinishedAction, bool isBlock);
    static List<std::string> handleToLowerCase(const List<std::string>& names);

    /// Bundles that weigh less wait for their first use.
    static constexpr int getFilterWeight() { return 58; }

    int runningLoads = 0;
};

}  // namespace wm
