#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace wm::art {

// Values at the corners of a square of cells that spans the unit square.
template <typename T>
class Grid {
public:
    Grid() = default;

    template <typename Sampler>
    Grid(int cells, const Sampler& valueAt) : cells(cells) {
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                values.push_back(valueAt(glm::vec2(column, row) / static_cast<float>(cells)));
            }
        }
    }

    int Cells() const { return cells; }

    // Corners beyond the edge are those on it.
    T& Corner(glm::ivec2 corner) { return values[Index(corner)]; }
    const T& Corner(glm::ivec2 corner) const { return values[Index(corner)]; }

    // Blends over the same two triangles a cell as `Sheet` makes, so heights agree with its mesh.
    T At(glm::vec2 uv) const {
        const glm::vec2 place = glm::clamp(uv, 0.0f, 1.0f) * static_cast<float>(cells);
        const glm::ivec2 cell(place);
        const glm::vec2 rest = place - glm::vec2(cell);
        const bool isLower = rest.x > rest.y;
        const float most = isLower ? rest.x : rest.y;
        const float least = isLower ? rest.y : rest.x;
        return Corner(cell) * (1 - most) + Corner(cell + glm::ivec2(isLower, !isLower)) * (most - least) +
               Corner(cell + 1) * least;
    }

private:
    size_t Index(glm::ivec2 corner) const {
        const glm::ivec2 inside = glm::clamp(corner, 0, cells);
        return static_cast<size_t>(inside.y * (cells + 1) + inside.x);
    }

    int cells = 0;
    std::vector<T> values;
};

}  // namespace wm::art
