#pragma once

#include <string>

#include "core/game_module.h"
#include "core/singleton.h"

namespace wm {

/// Sends game-master commands. What they mean is the server's affair, and no reply is awaited.
class GMMgr : public Singleton<GMMgr>, public IGameModule {
public:
    void SendMsg(std::string strCommand);
};

}  // namespace wm
