#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/math.h"

namespace tinygltf {
class Model;
}

// Checked access to a glTF file, whose parser takes indices and ranges on trust. All of these throw on a bad
// one.
namespace wm::gltf {

template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(items)) {
        throw Error(Format("There is no {0} {1}", what, index));
    }
    return items[index];
}

std::span<const unsigned char> ViewBytes(const tinygltf::Model& model, int view);

/// Scalars or vectors. The components that they lack are those of (0, 0, 0, 1).
std::vector<Vec4> ReadVectors(const tinygltf::Model& model, int accessor);
std::vector<Mat4> ReadMatrices(const tinygltf::Model& model, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor);

}  // namespace wm::gltf
