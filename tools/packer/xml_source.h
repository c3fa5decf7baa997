#pragma once

#include "packer/step.h"

#include <pugixml.hpp>

namespace wm::pack {

// A parsed XML file that can say on which line an element stands.
class XmlSource {
public:
    explicit XmlSource(Path file);

    const std::string& Text() const { return text; }
    pugi::xml_node Root() const { return document.document_element(); }
    const Path& File() const { return file; }
    int LineOf(pugi::xml_node element) const;
    SourceError Error(pugi::xml_node element, const std::string& message) const;

private:
    Path file;
    std::string text;
    pugi::xml_document document;
};

}  // namespace wm::pack
