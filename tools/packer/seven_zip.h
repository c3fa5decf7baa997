#pragma once

#include <string>
#include <string_view>

namespace wm::pack {

// A 7z archive of one regular file.
std::string SevenZip(const std::string& name, std::string_view bytes);

}  // namespace wm::pack
