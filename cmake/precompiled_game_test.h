#pragma once

// The tests of the game: the game, the sandbox that plays its server, windows under test and journeys.
#include "precompiled_sandbox.h"
#include "precompiled_test.h"
#include "support/game/journey.h"
#include "support/game/window_test.h"
