#include "engine/render/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/base/error.h"

namespace wm::gltf {
namespace {

constexpr int kMatrixNumbers = 16;

template <class T>
double Load(const unsigned char* bytes, bool normalized) {
    T value{};
    std::memcpy(&value, bytes, sizeof(T));
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

struct Numbers {
    std::size_t Count() const { return values.size() / width; }

    int width = 1;
    std::vector<double> values;
};

// Integers narrower than 32 bits may stand for fractions; wider ones and floats are read as they are.
template <class T>
inline constexpr bool kMayBeNormalized = std::is_integral_v<T> && sizeof(T) < sizeof(std::uint32_t);

template <class T>
void AppendEach(Numbers& numbers, const unsigned char* first, const tinygltf::Accessor& accessor,
                std::size_t stride, int index) {
    const bool normalized = kMayBeNormalized<T> && accessor.normalized;
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* start = first + element * stride;
        for (int component = 0; component < numbers.width; ++component) {
            numbers.values.push_back(Load<T>(start + component * sizeof(T), normalized));
            if (!std::isfinite(numbers.values.back())) {
                throw Error(Format("Accessor {0} holds a number that is not finite", index));
            }
        }
    }
}

using Appender = void (*)(Numbers&, const unsigned char*, const tinygltf::Accessor&, std::size_t, int);

struct NumberType {
    int componentType;
    Appender append;
};

constexpr std::array kNumberTypes{
    NumberType{TINYGLTF_COMPONENT_TYPE_BYTE, &AppendEach<std::int8_t>},
    NumberType{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, &AppendEach<std::uint8_t>},
    NumberType{TINYGLTF_COMPONENT_TYPE_SHORT, &AppendEach<std::int16_t>},
    NumberType{TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, &AppendEach<std::uint16_t>},
    NumberType{TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, &AppendEach<std::uint32_t>},
    NumberType{TINYGLTF_COMPONENT_TYPE_FLOAT, &AppendEach<float>},
};

Numbers ReadNumbers(const tinygltf::Model& model, int index, int fewest, int most) {
    const tinygltf::Accessor& accessor = At(model.accessors, index, "accessor");
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (width < fewest || width > most || numberBytes <= 0 || accessor.sparse.isSparse) {
        throw Error(Format("Accessor {0} has the wrong type", index));
    }
    const std::span<const unsigned char> bytes = ViewBytes(model, accessor.bufferView);
    const std::size_t elementBytes = static_cast<std::size_t>(width) * numberBytes;
    const std::size_t stride = std::max(model.bufferViews[accessor.bufferView].byteStride, elementBytes);
    const std::size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    if (accessor.count > (room < elementBytes ? 0 : (room - elementBytes) / stride + 1)) {
        throw Error(Format("Accessor {0} runs past its data", index));
    }
    Numbers numbers{width, {}};
    numbers.values.reserve(accessor.count * width);
    const unsigned char* first = bytes.data() + accessor.byteOffset;
    // The type is the accessor's, so it is told apart once rather than for every number.
    const auto type = std::ranges::find(kNumberTypes, accessor.componentType, &NumberType::componentType);
    if (type != kNumberTypes.end()) {
        type->append(numbers, first, accessor, stride, index);
    } else if (accessor.count > 0) {
        throw Error("An accessor has an unknown type of number");
    }
    return numbers;
}

}  // namespace

std::span<const unsigned char> ViewBytes(const tinygltf::Model& model, int view) {
    const tinygltf::BufferView& range = At(model.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& data = At(model.buffers, range.buffer, "buffer").data;
    if (range.byteOffset > data.size() || range.byteLength > data.size() - range.byteOffset) {
        throw Error(Format("Buffer view {0} runs past its buffer", view));
    }
    return std::span(data).subspan(range.byteOffset, range.byteLength);
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& model, int accessor) {
    const Numbers numbers = ReadNumbers(model, accessor, 1, Vec4::length());
    std::vector<Vec4> vectors(numbers.Count(), Vec4(0, 0, 0, 1));
    for (int index = 0; index < std::ssize(numbers.values); ++index) {
        vectors[index / numbers.width][index % numbers.width] = static_cast<float>(numbers.values[index]);
    }
    return vectors;
}

std::vector<Mat4> ReadMatrices(const tinygltf::Model& model, int accessor) {
    const Numbers numbers = ReadNumbers(model, accessor, kMatrixNumbers, kMatrixNumbers);
    std::vector<Mat4> matrices(numbers.Count());
    for (int index = 0; index < std::ssize(numbers.values); ++index) {
        matrices[index / kMatrixNumbers][index / 4 % 4][index % 4] =
            static_cast<float>(numbers.values[index]);
    }
    return matrices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor) {
    std::vector<std::uint32_t> indices;
    for (const double value : ReadNumbers(model, accessor, 1, 1).values) {
        if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
            throw Error("A triangle names a vertex that the mesh lacks");
        }
        indices.push_back(static_cast<std::uint32_t>(value));
    }
    return indices;
}

}  // namespace wm::gltf
