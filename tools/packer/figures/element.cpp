/*
 * Turns an XML file into a tree of plain elements and parses their attributes on demand. The typed
 * getters share Numbers, so malformed text ends in Fail, which throws with the file and line of
 * the element. An absent attribute gives the fallback, except in Rows and the one-argument Text.
 */
#include "packer/figures/element.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "packer/xml_source.h"

namespace wm::art {
namespace {

// Copies names, values and positions recursively, so the tree no longer needs the XmlSource once
// Read returns. Text and comments between elements are dropped.
Element Convert(pugi::xml_node node, const pack::XmlSource& source) {
    Element element{node.name(), {}, {}, source.File(), source.LineOf(node)};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, source));
        }
    }
    return element;
}

glm::vec4 Numbers(const Element& element, const std::string& name, const std::string& text, int width) {
    std::istringstream stream(text);
    const std::vector<float> values{std::istream_iterator<float>(stream), {}};
    // The stream reaches its end only if all the text was numeric, so "1 x" fails here. Empty text
    // fails too, which is why values[0] below exists.
    if (!stream.eof() || (values.size() != 1 && std::ssize(values) != width)) {
        element.Fail("\"" + name + "\" needs " + std::to_string(width) + " numbers, not \"" + text + "\"");
    }
    // The first number fills all four components before the others overwrite theirs: "2" gives (2,
    // 2, 2, 2), and "1 2 3" gives (1, 2, 3, 1). The getters for pairs and triples cut off the
    // surplus; Rows keeps it.
    glm::vec4 result(values[0]);
    for (size_t i = 1; i < values.size(); ++i) {
        result[static_cast<int>(i)] = values[i];
    }
    return result;
}

}  // namespace

Element Element::Read(const pack::Path& file) {
    const pack::XmlSource source(file);
    return Convert(source.Root(), source);
}

void Element::Fail(const std::string& message) const {
    throw pack::SourceError(file, line, "<" + tag + ">: " + message);
}

const std::string& Element::Text(const std::string& name) const {
    if (!Has(name)) {
        Fail("\"" + name + "\" is missing");
    }
    return attributes.at(name);
}

std::string Element::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? Text(name) : fallback;
}

std::vector<std::string> Element::Words(const std::string& name) const {
    std::istringstream stream(Text(name, ""));
    return {std::istream_iterator<std::string>(stream), {}};
}

float Element::Number(const std::string& name, float fallback) const {
    return Has(name) ? Numbers(*this, name, Text(name), 1).x : fallback;
}

int Element::Count(const std::string& name, int fallback) const {
    constexpr float kLargest = 1000;
    const float count = Number(name, static_cast<float>(fallback));
    // Accepts 0 to 1000 and refuses fractions such as 2.5. The fallback passes through the same
    // test.
    if (count < 0 || count > kLargest || count != std::floor(count)) {
        Fail("\"" + name + "\" needs a small whole number");
    }
    return static_cast<int>(count);
}

glm::vec2 Element::Pair(const std::string& name, glm::vec2 fallback) const {
    return Has(name) ? glm::vec2(Numbers(*this, name, Text(name), 2)) : fallback;
}

glm::vec3 Element::Triple(const std::string& name, glm::vec3 fallback) const {
    return Has(name) ? glm::vec3(Numbers(*this, name, Text(name), 3)) : fallback;
}

std::vector<glm::vec4> Element::Rows(const std::string& name, int width) const {
    std::vector<glm::vec4> rows;
    std::istringstream stream(Text(name));
    // A comma at the very end adds no row, but an empty row between two commas fails in Numbers.
    for (std::string row; std::getline(stream, row, ',');) {
        rows.push_back(Numbers(*this, name, row, width));
    }
    return rows;
}

const Element* Element::Child(const std::string& childTag) const {
    const auto child = std::ranges::find(children, childTag, &Element::tag);
    // Points into `children`, so it holds only as long as that list is unchanged.
    return child == children.end() ? nullptr : &*child;
}

}  // namespace wm::art
