#pragma once

#include <cstdint>
#include <typeindex>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "quests/guide/guide_module.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct GuideInfoSync;
}

namespace wm {

struct GuideConfig;
class IGuideState;
class NormalGuideModule;

/// Which guides the server counts as done, the guide modules, and the tips that wait for their moment.
/// Nothing about guides is kept on the device.
class GuideMgr : public Singleton<GuideMgr>, public IGameModule, public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// Guides never hold the player still.
    bool IsCanWalk() override { return true; }

    template <class T>
    Ref<T> GetGuideModule() const {
        const Ref<IGuideModule>* module = guideMdlDict.Find(std::type_index(typeid(T)));
        return module ? module->template As<T>() : nullptr;
    }

    /// Whether any module runs a guide.
    bool IsGuiding() const;
    bool IsPreGuiding() const;
    bool IsGuideTypeComplete(std::uint32_t guideType) const;

    /// Tells the server that a guide type is done; the flag changes only with its next sync.
    void GuideCompleteReq(std::uint32_t guideType);

    void PassGuideConfigHandle(const Ref<GuideConfig>& step);

    /// The row of each step the player has just passed.
    Event<Ref<GuideConfig>> OnPassedGuideConfig;

    /// The tips states that wait or show, by row.
    const OrderedMap<std::uint32_t, Ref<IGuideState>>& GuideStates() const { return iGuideStateList; }

private:
    template <class T>
    void AddModule();

    void OnGuideInfoSync(Ref<MSG::GuideInfoSync> sync);
    void CreateTipsStates();
    void OnDisConnecAction();
    void OnGetStartFightMsg();
    void ReleaseStates();

    OrderedMap<std::uint32_t, bool> guideInfoDict;
    OrderedMap<std::type_index, Ref<IGuideModule>> guideMdlDict;
    OrderedMap<std::uint32_t, Ref<IGuideState>> iGuideStateList;
    List<std::uint32_t> deleteList;
    Ref<NormalGuideModule> normalGuideModule;
};

}  // namespace wm
