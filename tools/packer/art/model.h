#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "packer/art/shape.h"

namespace wm::art {

struct Placement {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    glm::mat4 Matrix() const;
};

struct Material {
    std::string name = "Painted";
    glm::vec4 color{1};
    bool isTransparent = false;
    bool isDoubleSided = false;
    // A PNG file for the base colour, or empty. Texture coordinates are only written when there is one.
    std::string texture;
    // Further attributes for the engine, as a .material file has them.
    std::map<std::string, std::string> extras;
};

// A bone, a mount point or a mesh. A parent comes before its children.
struct ModelNode {
    std::string name;
    int parent = -1;
    Placement rest;
    Shape shape;
    Material material;
    // A skinned shape is given in the model's space, and its weights are indices of nodes.
    bool isSkinned = false;
};

// Evenly spaced samples from the start of a clip to its end.
struct Track {
    int node = 0;
    std::vector<Placement> samples;
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<Clip> clips;

    // Returns the new node's index.
    int Add(std::string name, int parent = -1, glm::vec3 position = glm::vec3(0));
    // -1 when there is none.
    int Find(std::string_view name) const;
    // Only the meshes, the bones that their skins follow and the nodes above those, in their order. A model
    // with clips stays whole, since a clip names its nodes by their places.
    Model WithTheBonesItsSkinsFollow() const;

    // Each node's matrix in the model's space: at rest, or `phase` (0 to 1) of the way through a clip.
    std::vector<glm::mat4> Pose(const Clip* clip = nullptr, float phase = 0) const;
    // All shapes as one, in such a pose.
    Shape Flatten(const Clip* clip = nullptr, float phase = 0) const;
};

}  // namespace wm::art
