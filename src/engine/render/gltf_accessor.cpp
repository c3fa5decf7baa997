/*
 * Reads vectors, matrices and indices out of a parsed glTF model, checking every range before a
 * byte is touched. Each reader first has Locate check the accessor's shape and extent against its
 * buffer view, which gives the start, width and stride. ReadEach then picks the stored number type
 * once and walks the elements in order, handing each number as a double to the reader's lambda,
 * which writes it into the result.
 */
#include "engine/render/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"

namespace wm::gltf {
namespace {

constexpr int kMatrixNumbers = 16;

template <class T>
double Load(const unsigned char* bytes, bool normalized) {
    T value{};
    std::memcpy(&value, bytes, sizeof(T));
    // Signed types reach one further below zero than above it: the byte -128 over 127 is about
    // -1.008, and is held to -1.
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

// Where an accessor's numbers lie, checked.
struct Numbers {
    // Borrowed from the model, which must outlive this.
    const tinygltf::Accessor& accessor;
    int index;
    int width;
    // Bytes from the start of one element to the start of the next, never less than one element's
    // size.
    std::size_t stride;
    const unsigned char* first;
};

// Integers narrower than 32 bits may stand for fractions; wider ones and floats are read as they are.
template <class T>
inline constexpr bool kMayBeNormalized = std::is_integral_v<T> && sizeof(T) < sizeof(std::uint32_t);

// Hands each number to `take` (element, component, value), straight into the caller's result: a model's
// load reads every vertex through here.
template <class T, class Take>
void EachOf(const Numbers& numbers, Take& take) {
    const bool normalized = kMayBeNormalized<T> && numbers.accessor.normalized;
    for (std::size_t element = 0; element < numbers.accessor.count; ++element) {
        const unsigned char* start = numbers.first + element * numbers.stride;
        for (int component = 0; component < numbers.width; ++component) {
            const double value = Load<T>(start + component * sizeof(T), normalized);
            if (!std::isfinite(value)) {
                throw Error(Format("Accessor {0} holds a number that is not finite", numbers.index));
            }
            take(element, component, value);
        }
    }
}

Numbers Locate(const tinygltf::Model& model, int index, int fewest, int most) {
    const tinygltf::Accessor& accessor = At(model.accessors, index, "accessor");
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The width of an unknown type is negative, so the range test catches that too. Sparse
    // accessors are refused because the values that they substitute are not read here.
    if (width < fewest || width > most || numberBytes <= 0 || accessor.sparse.isSparse) {
        throw Error(Format("Accessor {0} has the wrong type", index));
    }
    const std::span<const unsigned char> bytes = ViewBytes(model, accessor.bufferView);
    const std::size_t elementBytes = static_cast<std::size_t>(width) * numberBytes;
    // A stride of 0 in the file means that the elements are packed. The view is indexed unchecked
    // because ViewBytes has just checked its number.
    const std::size_t stride = std::max(model.bufferViews[accessor.bufferView].byteStride, elementBytes);
    // An offset past the end leaves no room, instead of wrapping round to a huge one.
    const std::size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    // The last element needs only its own bytes, not a whole stride: 36 bytes of room hold two
    // 12-byte elements at stride 16, as (36 - 12) / 16 + 1 = 2, and a third would end at 44.
    // Multiplying the count by the stride instead could overflow.
    if (accessor.count > (room < elementBytes ? 0 : (room - elementBytes) / stride + 1)) {
        throw Error(Format("Accessor {0} runs past its data", index));
    }
    return {accessor, index, width, stride, bytes.data() + accessor.byteOffset};
}

// The types of number an accessor may hold, and their codes in the same order.
using NumberTypes = std::tuple<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::uint32_t, float>;
constexpr std::array kNumberCodes{
    TINYGLTF_COMPONENT_TYPE_BYTE,         TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
    TINYGLTF_COMPONENT_TYPE_SHORT,        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_COMPONENT_TYPE_FLOAT};
static_assert(kNumberCodes.size() == std::tuple_size_v<NumberTypes>);

// Reads the numbers as the listed type whose code is the accessor's; false when none is.
template <class Take, std::size_t... Listed>
bool ReadAsItsType(const Numbers& numbers, Take& take, std::index_sequence<Listed...> /*listed*/) {
    const int code = numbers.accessor.componentType;
    // Stops at the first code that matches; the comma makes a finished read count as true.
    return ((code == kNumberCodes[Listed] &&
             (EachOf<std::tuple_element_t<Listed, NumberTypes>>(numbers, take), true)) ||
            ...);
}

// The type is the accessor's, so it is told apart once rather than for every number.
template <class Take>
void ReadEach(const Numbers& numbers, Take take) {
    const bool isKnown =
        ReadAsItsType(numbers, take, std::make_index_sequence<std::tuple_size_v<NumberTypes>>());
    // Locate lets through any type whose size is known, so one that is not listed is caught here.
    if (!isKnown && numbers.accessor.count > 0) {
        throw Error("An accessor has an unknown type of number");
    }
}

}  // namespace

std::span<const unsigned char> ViewBytes(const tinygltf::Model& model, int view) {
    const tinygltf::BufferView& range = At(model.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& data = At(model.buffers, range.buffer, "buffer").data;
    // The first test keeps the subtraction from wrapping, whereas the sum of a huge offset and
    // length could wrap and pass.
    if (range.byteOffset > data.size() || range.byteLength > data.size() - range.byteOffset) {
        throw Error(Format("Buffer view {0} runs past its buffer", view));
    }
    // Points into the model's own buffer, so it lasts only as long as that does.
    return std::span(data).subspan(range.byteOffset, range.byteLength);
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& model, int accessor) {
    const Numbers numbers = Locate(model, accessor, 1, Vec4::length());
    // A scalar 7 reads as (7, 0, 0, 1), and a colour of three numbers gets alpha 1.
    std::vector<Vec4> vectors(numbers.accessor.count, Vec4(0, 0, 0, 1));
    ReadEach(numbers, [&](std::size_t element, int component, double value) {
        vectors[element][component] = static_cast<float>(value);
    });
    return vectors;
}

std::vector<Mat4> ReadMatrices(const tinygltf::Model& model, int accessor) {
    const Numbers numbers = Locate(model, accessor, kMatrixNumbers, kMatrixNumbers);
    std::vector<Mat4> matrices(numbers.accessor.count);
    ReadEach(numbers, [&](std::size_t element, int component, double value) {
        // Matrices are stored column by column: number 13 goes to column 3, row 1.
        matrices[element][component / 4][component % 4] = static_cast<float>(value);
    });
    return matrices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor) {
    const Numbers numbers = Locate(model, accessor, 1, 1);
    std::vector<std::uint32_t> indices;
    indices.reserve(numbers.accessor.count);
    ReadEach(numbers, [&](std::size_t, int, double value) {
        // Only the sign and the 32-bit signed limit are tested here; whoever knows the number of
        // vertices must compare the indices with it.
        if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
            throw Error("A triangle names a vertex that the mesh lacks");
        }
        indices.push_back(static_cast<std::uint32_t>(value));
    });
    return indices;
}

}  // namespace wm::gltf
