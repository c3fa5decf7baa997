#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/tracked.h"

namespace wm {

class BaseUI;

/// Tells the server that the player has opened a window that an open-window target asks for.
class QuestCheckMgr : public Tracked {
public:
    /// The window kinds, as an open-window target's first parameter names them.
    enum eCheckUIType : std::uint32_t { eCUT_None = 0, eCUT_Arena = 1, eCUT_PvpLeague = 2 };

    void Init();
    void Release();

    /// One request for each held quest with an open-window target, whatever window that target names.
    void SendCheckOpenUI(eCheckUIType uiType) const;

private:
    void OnOpenUIAction(Handle<BaseUI> window);
};

}  // namespace wm
