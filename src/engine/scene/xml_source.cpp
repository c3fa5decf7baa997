/*
 * Parses UTF-8 XML into a pugixml document, then walks the tree depth first and writes on the
 * elements the file and line they came from, which `ThrowAt` later reads back. One marker serves
 * both a failed parse and the walk, and it counts newlines onward from the last offset it was
 * asked for.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {
namespace {

constexpr int kDeepestNesting = 100;

// Elements come in document order, so lines are counted in one pass.
class SourceMarker {
public:
    SourceMarker(const std::string& fileName, std::string_view xml) : fileName(fileName), xml(xml) {}

    std::string Locate(std::ptrdiff_t offset) {
        // An offset behind the last one, or the negative one pugixml gives when it knows none, is
        // raised to `counted` and yields the last line again.
        const auto end = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(xml));
        line += std::count(xml.begin() + counted, xml.begin() + end, '\n');
        counted = end;
        return Format("{0}:{1}", fileName, line);
    }

    void Mark(pugi::xml_node element, int depth) {
        if (!element.attribute(kSourceAttribute)) {
            element.append_attribute(kSourceAttribute) = Locate(element.offset_debug()).c_str();
        }
        // The mark is set before this check because `ThrowAt` reads it. The root has depth 0, so
        // 101 levels pass and the next one throws.
        if (depth > kDeepestNesting) {
            ThrowAt(element, "Elements are nested too deeply");
        }
        for (const pugi::xml_node child : element.children()) {
            // `parse_default` drops comments and whitespace between elements, so real text ends up
            // here. The parent is named, since a text node has no attributes.
            if (child.type() != pugi::node_element) {
                ThrowAt(element, "Text belongs in an attribute");
            }
            Mark(child, depth + 1);
        }
    }

private:
    const std::string& fileName;
    std::string_view xml;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

}  // namespace

void ParseXml(pugi::xml_document& document, const std::string& fileName, std::string_view xml) {
    SourceMarker marker(fileName, xml);
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw Error(Format("{0}: {1}", marker.Locate(result.offset), result.description()));
    }
    marker.Mark(document.document_element(), 0);
}

void ThrowAt(pugi::xml_node element, std::string_view problem) {
    throw Error(Format("{0}: {1}", element.attribute(kSourceAttribute).value(), problem));
}

}  // namespace wm
