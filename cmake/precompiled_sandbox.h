#pragma once

// The sandbox's server and its roles, which nearly every feature file includes, and the JSON library that its
// saved state needs and that is slow to read.
#include <nlohmann/json.hpp>

#include "precompiled_game.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/session.h"
#include "sandbox/server/state_store.h"
#include "sandbox/server/transport.h"
#include "sandbox/server/wire_log.h"
