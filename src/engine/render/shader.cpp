/*
 * Builds a GL program from two sources at its first use and sets uniforms by name, remembering
 * their locations. The constructor only stores text, so it needs no GL context. Use must come
 * before Set, because GL writes uniforms to the program in use.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace wm {
namespace {

// GLSL wants the version before anything else, so sources come without one of their own.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr int kLongestLog = 2048;

// Returns the compiler's complaints, if it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {kPreamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    char log[kLongestLog] = "";
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
    if (!program.Exists()) {
        Link();
    }
    glUseProgram(program.Get());
}

// Compile results are not checked one by one: a stage that failed to compile makes the link fail,
// and the error then carries the logs of both stages and of the link.
void Shader::Link() {
    std::string complaints = Attach(program.Get(), GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(program.Get(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestLog] = "";
        glGetProgramInfoLog(program.Get(), kLongestLog, nullptr, log);
        // Without this, Use would find a program and skip linking; now its next call tries again.
        program.Reset();
        throw Error("A shader does not build: " + complaints + log);
    }
}

// The search goes round once: with 5 known names and a start at 3, it tries 3, 4, 0, 1, 2. A name
// the program lacks is remembered as -1, which GL ignores when setting.
int Shader::Location(std::string_view uniform) {
    // A draw sets its uniforms in the order of the draw before, so the search starts after the last found.
    const std::size_t count = locations.size();
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t index = nextLocation + step;
        if (index >= count) {
            index -= count;
        }
        if (locations[index].first == uniform) {
            nextLocation = index + 1;
            return locations[index].second;
        }
    }
    const std::string name(uniform);
    // The size after the addition, so the next search wraps to index 0.
    nextLocation = count + 1;
    return locations.emplace_back(name, glGetUniformLocation(program.Get(), name.c_str())).second;
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, Color value) {
    Set(uniform, value.ToVec4());
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(std::string_view uniform, std::span<const int> values) {
    glUniform1iv(Location(uniform), static_cast<GLsizei>(values.size()), values.data());
}

// The cast relies on a Vec4 being four floats with nothing between them.
void Shader::Set(std::string_view uniform, std::span<const Vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

void Shader::Set(std::string_view uniform, std::span<const Mat4> values) {
    // Not transposed: the matrices already lie column by column, as GL reads them.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

}  // namespace wm
