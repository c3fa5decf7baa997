#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gl_state.h"

namespace wm {

/// A GLSL ES 3.00 program, compiled when first used. The sources leave out the version and the default
/// precision, and place their inputs with `layout(location = N)`.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Throws with the compiler's message when the sources are wrong.
    void Use();

    // After `Use`. A uniform that the program lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const int> values);
    void Set(std::string_view uniform, std::span<const Vec4> values);
    void Set(std::string_view uniform, std::span<const Mat4> values);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string vertexSource;
    std::string fragmentSource;
    GlName program{GlName::Kind::Program};
    std::vector<std::pair<std::string, int>> locations;
    /// Where the next look-up starts in `locations`.
    std::size_t nextLocation = 0;
};

}  // namespace wm
