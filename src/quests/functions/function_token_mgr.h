#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "quests/functions/function_token_type.h"

namespace MSG {
struct FunctionTokenSync;
}

namespace wm {

/// Which functions the server has opened for the player. All are closed from a disconnect to the next sync.
class FunctionTokenMgr : public Singleton<FunctionTokenMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// In the vest edition every function is open.
    bool IsOpenSysFunc(eFunctionTokenType function) const;

    /// Every function closed, and no event.
    void OnDisConnecAction();

    /// For each open entry of a change sync, also one that was open already, before the later entries are
    /// stored.
    Event<eFunctionTokenType> OnSystemFuncOpenAction;

    /// Once after each sync.
    Event<> OnSystemFunctionUpdateAction;

private:
    void OnFunctionTokenSync(Ref<MSG::FunctionTokenSync> sync);

    OrderedMap<eFunctionTokenType, bool> sysFuncDict;
};

class FunctionTokenTool {
public:
    /// For what the player asks for: a closed function gives its reminder as a hint. One that has no row in
    /// the table is refused.
    static bool CheckFuncIsOpen(eFunctionTokenType function);
};

}  // namespace wm
