#pragma once

#include <cstdint>
#include <string>

namespace wm {

/// The role as the back end and the publishers are told of it.
struct ReportedRole {
    /// From the player manager, or in the vest edition from its script library.
    static ReportedRole Current();

    std::uint64_t id = 0;
    std::string name;
    std::uint32_t level = 0;
    std::uint32_t headId = 0;
};

}  // namespace wm
