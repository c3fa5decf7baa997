#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace wm {

/// Expands the styles, prefabs and repeats of a layout (docs/layouts.md). Errors name the file and the line.
class StyleSheet {
public:
    StyleSheet();
    ~StyleSheet();

    /// Takes the definitions of a `<Styles>` file. Throws on malformed XML or a name defined twice.
    void Add(const std::string& fileName, std::string_view xml);

    /// The layout with nothing left to expand, each element marked with where it came from. Several threads
    /// may call it at once.
    std::string Expand(const std::string& fileName, std::string_view xml) const;

private:
    struct Definitions;
    std::unique_ptr<Definitions> definitions;
};

}  // namespace wm
