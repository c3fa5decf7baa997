#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/asset_bundle.h"

namespace wm::fuzz {

/// For what must hold whatever the input.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

inline void UsePackedContent() {
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
}

/// Takes the first byte off the input, to choose among `count` things.
inline std::size_t TakeChoice(std::string_view& input, std::size_t count) {
    const std::size_t choice = input.empty() ? 0 : static_cast<std::uint8_t>(input.front()) % count;
    input.remove_prefix(input.empty() ? 0 : 1);
    return choice;
}

}  // namespace wm::fuzz

/// Makes `void function(std::string_view)` the program's target. Outside every namespace.
#define WM_FUZZ_TARGET(function)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        function(std::string_view(reinterpret_cast<const char*>(data), size));          \
        return 0;                                                                       \
    }
