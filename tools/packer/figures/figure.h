#pragma once

#include <string>
#include <vector>

#include "packer/art/model.h"
#include "packer/figures/library.h"

namespace wm::art {

// At rest no bone is turned, so clips speak in the model's own axes.
struct Bone {
    // What clips know it by: "Leg" for all of "LegL", "LegR" and "LegL2".
    std::string kind;
    std::string name;
    int parent = -1;
    glm::vec3 position{0};
    // 1 on the figure's left (+x), -1 for its mirror image, 0 when it has no twin.
    int side = 0;
    // Its place in a chain, such as a tail.
    int link = 0;
    // Added to the phase of every wave that moves it.
    float phase = 0;
};

// A skeleton and the shape that hangs on it. Bone 0 is "Root", on the ground.
struct Figure {
    std::vector<Bone> bones{{.kind = "Root", .name = "Root"}};
    Shape shape;

    // Adds what the element's children describe; docs/art.md explains them.
    void Add(const Element& element, const Library& library, const Palette& palette);

    // The bones as the first nodes of a model, without the shape.
    Model Skeleton() const;
    // The skeleton, and the shape skinned to it as a node of that name.
    Model Skinned(const std::string& meshName) const;
};

}  // namespace wm::art
