#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "packer/step.h"

namespace wm::art {

// An element of a parameter file, which knows where it was written so that faults can be pointed at.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    pack::Path file;
    int line = 0;

    static Element Read(const pack::Path& file);

    [[noreturn]] void Fail(const std::string& message) const;

    bool Has(const std::string& name) const { return attributes.contains(name); }
    // Fails when the attribute is missing.
    const std::string& Text(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    std::vector<std::string> Words(const std::string& name) const;
    float Number(const std::string& name, float fallback) const;
    int Count(const std::string& name, int fallback) const;
    // One number stands for the same in each component.
    glm::vec2 Pair(const std::string& name, glm::vec2 fallback = glm::vec2(0)) const;
    glm::vec3 Triple(const std::string& name, glm::vec3 fallback = glm::vec3(0)) const;
    // Rows of `width` numbers (at most four), separated by commas.
    std::vector<glm::vec4> Rows(const std::string& name, int width) const;

    // The first child with this tag, or none.
    const Element* Child(const std::string& childTag) const;
};

}  // namespace wm::art
