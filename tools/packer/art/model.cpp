/*
 * Builds a tree of nodes in a flat list and poses it, prunes it or bakes it into one shape.
 * Parents and bones are indices into that list, so removing a node means renumbering them. Parents
 * must come before their children, as posing and pruning each resolve them in one forward pass.
 */
#include "packer/art/model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wm::art {
namespace {

Shape Skinned(Shape shape, const std::vector<glm::mat4>& moves) {
    for (Vertex& vertex : shape.vertices) {
        const SkinWeights& skin = vertex.skin;
        // A blend of 0.25 takes three quarters of the first bone's move. Both indices are read
        // even when the blend is 0, so the second must be valid too.
        const glm::mat4 move = moves.at(skin.first) * (1 - skin.blend) + moves.at(skin.second) * skin.blend;
        vertex.position = glm::vec3(move * glm::vec4(vertex.position, 1));
        vertex.normal = glm::normalize(glm::mat3(move) * vertex.normal);
    }
    return shape;
}

}  // namespace

// Applied to a point, this scales first, then rotates, then translates.
glm::mat4 Placement::Matrix() const {
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

int Model::Add(std::string name, int parent, glm::vec3 position) {
    ModelNode& node = nodes.emplace_back();
    node.name = std::move(name);
    node.parent = parent;
    node.rest.position = position;
    return static_cast<int>(nodes.size()) - 1;
}

// The first match wins when names repeat; -1 means there is none.
int Model::Find(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Model Model::WithTheBonesItsSkinsFollow() const {
    // Tracks also refer to nodes by index and are not renumbered below, so a model with clips is
    // returned whole.
    if (!clips.empty()) {
        return *this;
    }
    std::vector<bool> kept(nodes.size());
    const auto keep = [&](int node) {
        // Climbs towards the root and stops at a kept node, whose ancestors are already kept.
        for (; node >= 0 && !kept.at(node); node = nodes[node].parent) {
            kept[node] = true;
        }
    };
    for (int index = 0; index < static_cast<int>(nodes.size()); ++index) {
        const ModelNode& node = nodes[index];
        if (node.shape.indices.empty()) {
            continue;
        }
        keep(index);
        if (!node.isSkinned) {
            continue;
        }
        for (const Vertex& vertex : node.shape.vertices) {
            keep(vertex.skin.first);
            if (vertex.skin.blend > 0) {
                keep(vertex.skin.second);
            }
        }
    }
    Model pruned;
    std::vector<int> placeOf(nodes.size(), -1);
    for (int index = 0; index < static_cast<int>(nodes.size()); ++index) {
        if (kept[index]) {
            placeOf[index] = static_cast<int>(pruned.nodes.size());
            ModelNode& node = pruned.nodes.emplace_back(nodes[index]);
            // A kept node's parent is kept and stands earlier, so its new place is known. Keeping
            // nodes 0 and 2 of three gives the places 0, -1, 1.
            node.parent = node.parent < 0 ? -1 : placeOf.at(node.parent);
        }
    }
    // Needs a second pass, as a bone may stand later in the list than the shape it moves.
    for (ModelNode& node : pruned.nodes) {
        if (!node.isSkinned) {
            continue;
        }
        for (Vertex& vertex : node.shape.vertices) {
            vertex.skin.first = placeOf.at(vertex.skin.first);
            // An unused second bone may have been dropped, so it becomes 0, which is still a valid
            // index.
            vertex.skin.second = vertex.skin.blend > 0 ? placeOf.at(vertex.skin.second) : 0;
        }
    }
    return pruned;
}

std::vector<glm::mat4> Model::Pose(const Clip* clip, float phase) const {
    std::vector<glm::mat4> pose;
    for (const ModelNode& node : nodes) {
        pose.push_back(node.rest.Matrix());
    }
    if (clip) {
        for (const Track& track : clip->tracks) {
            // Picks the nearest sample without interpolating: phase 0.5 of 5 samples is sample 2.
            // A phase outside 0 to 1 can make `at` throw.
            const long sample = std::lround(phase * static_cast<float>(track.samples.size() - 1));
            pose.at(track.node) = track.samples.at(sample).Matrix();
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].parent >= 0) {
            pose[i] = pose.at(nodes[i].parent) * pose[i];
        }
    }
    return pose;
}

Shape Model::Flatten(const Clip* clip, float phase) const {
    const std::vector<glm::mat4> pose = Pose(clip, phase);
    std::vector<glm::mat4> moves = Pose();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Undoes the rest pose and applies the new one, which leaves skinned vertices in place
        // when no clip is given.
        moves[i] = pose[i] * glm::inverse(moves[i]);
    }
    Shape whole;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = nodes[i];
        // Skinned vertices are already in model space and need only the bones' moves; other shapes
        // are in their node's space and take its full pose.
        Shape shape = node.isSkinned ? Skinned(node.shape, moves) : Shape(node.shape).Transform(pose[i]);
        whole.Append(shape.Paint([&](const Vertex& vertex) { return vertex.color * node.material.color; }));
    }
    return whole;
}

}  // namespace wm::art
