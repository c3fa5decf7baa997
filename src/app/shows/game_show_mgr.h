#pragma once

#include <typeindex>

#include "app/shows/game_show_module.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace wm {

/// Lets the shows that the server triggers play one at a time, when the main scene is free.
class GameShowMgr : public Singleton<GameShowMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    bool IsHaveShowModuleHandling() const;

    /// Empty when there is no such module.
    template <class T>
    Ref<T> GetShowModule() const {
        return showMdlDict.Get(typeid(T)).template As<T>();
    }

    /// The shows of a module that was added earlier go first.
    template <class T>
    void AddShowModule() {
        showMdlDict.Set(typeid(T), MakeRef<T>());
    }

private:
    OrderedMap<std::type_index, Ref<IGameShowModule>> showMdlDict;
};

}  // namespace wm
