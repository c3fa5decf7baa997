#include "runes/rune_local_save.h"
#include "support/after_each_test.h"

namespace wm {
namespace {

// The new marks are kept for the process, beside the saved settings that a test's end empties: the next test
// would count this one's runes as new.
[[maybe_unused]] const bool isListening =
    test::AfterEachTest([] { RuneLocalSave::Instance() = RuneLocalSave(); });

}  // namespace
}  // namespace wm
