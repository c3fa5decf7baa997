#include <gtest/gtest.h>

#include "runes/rune_local_save.h"

namespace wm {
namespace {

// The new marks are kept for the process, beside the saved settings that a test's end empties: the next test
// would count this one's runes as new.
class FreshMarks : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { RuneLocalSave::Instance() = RuneLocalSave(); }
};

[[maybe_unused]] const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshMarks);
    return true;
}();

}  // namespace
}  // namespace wm
