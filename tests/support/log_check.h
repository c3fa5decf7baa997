#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"

// Every test fails on an error in the log that it did not expect.
namespace wm::test {

/// Expects errors that contain `part` to have been logged by now, and returns how many there were.
int ExpectError(std::string_view part);

/// Lets errors that contain `part` pass for the rest of the test, whether or not there are any.
void AllowErrors(std::string_view part);

/// Every line logged during this test, of any level.
std::string LoggedText();

/// The errors logged during this test that no `ExpectError` has taken, in order.
List<std::string> LoggedErrors();

/// For `main`.
void InstallLogCheck();

}  // namespace wm::test
