#include "packer/xml_source.h"

namespace wm::pack {

XmlSource::XmlSource(Path source) : file(std::move(source)), text(ReadSource(file)) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw SourceError(file, LineAt(text, result.offset), result.description());
    }
}

int XmlSource::LineOf(pugi::xml_node element) const {
    return LineAt(text, element.offset_debug());
}

SourceError XmlSource::Error(pugi::xml_node element, const std::string& message) const {
    return {file, LineOf(element), message};
}

}  // namespace wm::pack
