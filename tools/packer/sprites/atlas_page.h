#pragma once

#include "packer/sprites/drawing.h"

namespace wm::pack {

// Drawings packed into one picture.
struct AtlasPage {
    struct Place {
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    // The top left corner of each drawing, in their order.
    std::vector<Place> places;
    // The page whole, or for a large page the bands that it is cut into, the top one first, each packed.
    std::vector<std::string> pictures;
};

AtlasPage BuildAtlasPage(const std::vector<Drawing>& drawings, const Path& cache);

}  // namespace wm::pack
