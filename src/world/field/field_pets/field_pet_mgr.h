#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFieldPetInfoSync;
}

namespace wm {

/// A wild pet whose fight the player may go on with, until the player answers.
class FieldPetMgr : public Singleton<FieldPetMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Empty when nothing waits for an answer.
    const Ref<MSG::MsgFieldPetInfoSync>& GetFieldPetInfo() const { return msgInfoSync; }
    void Clear() { msgInfoSync = nullptr; }

    void ContinueFight(bool isContinue);

private:
    void OnInfoSync(Ref<MSG::MsgFieldPetInfoSync> sync);

    Ref<MSG::MsgFieldPetInfoSync> msgInfoSync;
};

}  // namespace wm
