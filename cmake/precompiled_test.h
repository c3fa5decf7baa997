#pragma once

// The test framework and the harness that nearly every test includes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "precompiled.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "support/target.h"
