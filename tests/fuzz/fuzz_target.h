#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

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

/// Appends the folder to the inputs when the program is given folders of them: fuzzing and the seed test
/// read it, the rerun of one input does not. New inputs go into the first folder only.
inline void ReadFolderToo(int& argc, char**& argv, const char* folder) {
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + argc);
    const bool readsFolders = std::any_of(arguments.begin() + 1, arguments.end(), [](const char* argument) {
        return argument[0] != '-' && std::filesystem::is_directory(argument);
    });
    if (!readsFolders) {
        return;
    }
    arguments.push_back(const_cast<char*>(folder));
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
}

}  // namespace wm::fuzz

/// Makes `void function(std::string_view)` the program's target. Outside every namespace.
#define WM_FUZZ_TARGET(function)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        function(std::string_view(reinterpret_cast<const char*>(data), size));          \
        return 0;                                                                       \
    }

/// Makes the files of a folder, such as the game's own content, inputs too (see `ReadFolderToo`).
#define WM_FUZZ_SEEDS_TOO(folder)                                  \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
        wm::fuzz::ReadFolderToo(*argc, *argv, folder);             \
        return 0;                                                  \
    }
