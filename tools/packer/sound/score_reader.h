#pragma once

#include "packer/sound/synth.h"
#include "packer/xml_source.h"

namespace wm::pack {

// The score of a <Sound>, a <Music> or a <Variant> of either (docs/engine.md). Throws a SourceError.
Score ReadScore(const XmlSource& source, pugi::xml_node element);

}  // namespace wm::pack
