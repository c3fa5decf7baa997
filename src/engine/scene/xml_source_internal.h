#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace wm {

/// The attribute in which every parsed element carries its "file:line".
inline constexpr const char* kSourceAttribute = "_source";

/// Parses a file and marks its elements with their source, unless they are marked already. Throws on
/// malformed or absurdly deep XML, naming the line.
void ParseXml(pugi::xml_document& document, const std::string& fileName, std::string_view xml);

[[noreturn]] void ThrowAt(pugi::xml_node element, std::string_view problem);

}  // namespace wm
