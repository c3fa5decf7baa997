#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with "=" padding and no line breaks.
namespace wm::Base64 {

std::string Encode(std::string_view bytes);

/// Ignores white space. Throws on any other text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace wm::Base64
