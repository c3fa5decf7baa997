// Every call of the drawing driver that the client makes, marked as one: what the driver allocates inside it
// is its own, also where it goes through the C++ runtime or the C library first. Each definition here stands
// in front of the library's, which it calls.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

#include "bench/support/allocations.h"

namespace {

// Every call the program makes of the drawing library is defined here, so the linker may leave the library
// out of the program's needs: it is then opened by name.
void* DrawingLibrary() {
    // Being a local static, the library is opened at the first request and not again, even when
    // several threads ask at once. A failed open is remembered too, as null. `RTLD_NOW` resolves
    // the library's own symbols here, so a missing dependency shows as a failed open and not in
    // the middle of a frame. The handle is not closed, since the function pointers taken from it
    // are kept for the rest of the process.
    static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_GLOBAL);
    // This is null when the library could not be opened, so `Next` tests it before searching in
    // it.
    return library;
}

// Gives the address of the definition of `name` that stands behind the one in this program, as a
// pointer of type `Function`, and does not return null. It looks first among what is already
// loaded, then in the library opened by name. The caller must give the type that belongs to the
// name, as the macro below does by deriving both from one token.
template <class Function>
Function Next(const char* name) {
    // `RTLD_NEXT` searches only the objects that come after this one in the lookup order, which
    // passes over the wrapper of the same name defined here. An ordinary lookup could find that
    // wrapper again, and it would then call itself without end.
    void* next = dlsym(RTLD_NEXT, name);
    // Reached when no object already in the lookup order defines the name, as when the linker has
    // left the drawing library out. The order of the test matters: the library is not opened while
    // the first search succeeds. A search through a handle covers that library and its
    // dependencies, so it does not come back to the wrapper either. The SDL names take the same
    // path, and end in the abort below if neither search knows them.
    if (!next && DrawingLibrary()) {
        next = dlsym(DrawingLibrary(), name);
    }
    // Both searches failed, or the library could not be opened. The wrappers have the driver's own
    // signatures and so no way to report this to their callers, and a null pointer would be called
    // a moment later. Stopping here keeps the failure at the name that caused it.
    if (!next) {
        std::abort();
    }
    // `dlsym` gives an untyped address, and the cast checks nothing: a wrong `Function` would
    // compile and then pass its arguments wrongly.
    return reinterpret_cast<Function>(next);
}

}  // namespace

// Defines one wrapper. For `glClear` the body marks the call, looks up "glClear" as a `void
// (*)(GLbitfield)`, and returns `next(mask)`. `call` must come before `next`, so that what the
// first lookup allocates falls under the mark too; it ends after the real function has returned.
// Each wrapper has its own static `next`, so the search is made once for each function.
// `parameters` and `arguments` carry their own parentheses, which keep their commas from splitting
// the macro's arguments. No parameter may be called `call` or `next`, since the body declares
// both.
#define WM_DRIVER_CALL(result, name, parameters, arguments)      \
    extern "C" result name parameters {                          \
        const wm::bench::DriverCall call;                        \
        static const auto next = Next<decltype(&(name))>(#name); \
        return next arguments;                                   \
    }

// A driver function that the client starts to use needs a line here, or what it allocates is not
// marked as the driver's. The signature must be the one in the header: with C linkage a different
// one conflicts with that declaration and does not compile. A function without parameters is
// written `(void), ()`, which makes the call `next()`. Returning the result of a `void` function
// is allowed in C++, so one macro serves both kinds. The SDL functions at the end are wrapped
// whole, so what SDL itself allocates inside them counts as the driver's as well. The order of the
// lines has no effect.
WM_DRIVER_CALL(void, glActiveTexture, (GLenum texture), (texture))
WM_DRIVER_CALL(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
WM_DRIVER_CALL(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
WM_DRIVER_CALL(void, glBindBufferRange,
               (GLenum target, GLuint index, GLuint buffer, GLintptr offset, GLsizeiptr size),
               (target, index, buffer, offset, size))
WM_DRIVER_CALL(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
WM_DRIVER_CALL(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
WM_DRIVER_CALL(void, glBindSampler, (GLuint unit, GLuint sampler), (unit, sampler))
WM_DRIVER_CALL(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))
WM_DRIVER_CALL(void, glBindVertexArray, (GLuint array), (array))
WM_DRIVER_CALL(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
WM_DRIVER_CALL(void, glBlendFuncSeparate,
               (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha),
               (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha))
WM_DRIVER_CALL(void, glBlitFramebuffer,
               (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
                GLint dstY1, GLbitfield mask, GLenum filter),
               (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
WM_DRIVER_CALL(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
               (target, size, data, usage))
WM_DRIVER_CALL(void, glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data),
               (target, offset, size, data))
WM_DRIVER_CALL(void, glClear, (GLbitfield mask), (mask))
WM_DRIVER_CALL(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),
               (red, green, blue, alpha))
WM_DRIVER_CALL(void, glCompileShader, (GLuint shader), (shader))
WM_DRIVER_CALL(GLuint, glCreateProgram, (void), ())
WM_DRIVER_CALL(GLuint, glCreateShader, (GLenum type), (type))
WM_DRIVER_CALL(void, glCullFace, (GLenum mode), (mode))
WM_DRIVER_CALL(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
WM_DRIVER_CALL(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
WM_DRIVER_CALL(void, glDeleteProgram, (GLuint program), (program))
WM_DRIVER_CALL(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
WM_DRIVER_CALL(void, glDeleteSamplers, (GLsizei count, const GLuint* samplers), (count, samplers))
WM_DRIVER_CALL(void, glDeleteShader, (GLuint shader), (shader))
WM_DRIVER_CALL(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
WM_DRIVER_CALL(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))
WM_DRIVER_CALL(void, glDepthFunc, (GLenum func), (func))
WM_DRIVER_CALL(void, glDepthMask, (GLboolean flag), (flag))
WM_DRIVER_CALL(void, glDisable, (GLenum cap), (cap))
WM_DRIVER_CALL(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
               (mode, count, type, indices))
WM_DRIVER_CALL(void, glEnable, (GLenum cap), (cap))
WM_DRIVER_CALL(void, glEnableVertexAttribArray, (GLuint index), (index))
WM_DRIVER_CALL(void, glFlush, (void), ())
WM_DRIVER_CALL(void, glFramebufferRenderbuffer,
               (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),
               (target, attachment, renderbuffertarget, renderbuffer))
WM_DRIVER_CALL(void, glFramebufferTexture2D,
               (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),
               (target, attachment, textarget, texture, level))
WM_DRIVER_CALL(void, glFrontFace, (GLenum mode), (mode))
WM_DRIVER_CALL(void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
WM_DRIVER_CALL(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
WM_DRIVER_CALL(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
WM_DRIVER_CALL(void, glGenSamplers, (GLsizei count, GLuint* samplers), (count, samplers))
WM_DRIVER_CALL(void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))
WM_DRIVER_CALL(void, glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))
WM_DRIVER_CALL(GLenum, glGetError, (void), ())
WM_DRIVER_CALL(void, glGetFramebufferAttachmentParameteriv,
               (GLenum target, GLenum attachment, GLenum pname, GLint* params),
               (target, attachment, pname, params))
WM_DRIVER_CALL(void, glGetIntegerv, (GLenum pname, GLint* data), (pname, data))
WM_DRIVER_CALL(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
               (program, bufSize, length, infoLog))
WM_DRIVER_CALL(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), (program, pname, params))
WM_DRIVER_CALL(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
               (shader, bufSize, length, infoLog))
WM_DRIVER_CALL(const GLubyte*, glGetString, (GLenum name), (name))
WM_DRIVER_CALL(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
WM_DRIVER_CALL(GLboolean, glIsEnabled, (GLenum cap), (cap))
WM_DRIVER_CALL(void, glLinkProgram, (GLuint program), (program))
WM_DRIVER_CALL(void*, glMapBufferRange,
               (GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access),
               (target, offset, length, access))
WM_DRIVER_CALL(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
WM_DRIVER_CALL(void, glReadPixels,
               (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
               (x, y, width, height, format, type, pixels))
WM_DRIVER_CALL(void, glRenderbufferStorage,
               (GLenum target, GLenum internalformat, GLsizei width, GLsizei height),
               (target, internalformat, width, height))
WM_DRIVER_CALL(void, glRenderbufferStorageMultisample,
               (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),
               (target, samples, internalformat, width, height))
WM_DRIVER_CALL(void, glSamplerParameteri, (GLuint sampler, GLenum pname, GLint param),
               (sampler, pname, param))
WM_DRIVER_CALL(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
WM_DRIVER_CALL(void, glShaderSource,
               (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
               (shader, count, string, length))
WM_DRIVER_CALL(void, glTexImage2D,
               (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels),
               (target, level, internalformat, width, height, border, format, type, pixels))
WM_DRIVER_CALL(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
WM_DRIVER_CALL(void, glTexStorage2D,
               (GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height),
               (target, levels, internalformat, width, height))
WM_DRIVER_CALL(void, glTexSubImage2D,
               (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                GLenum format, GLenum type, const void* pixels),
               (target, level, xoffset, yoffset, width, height, format, type, pixels))
WM_DRIVER_CALL(void, glUniform1f, (GLint location, GLfloat v0), (location, v0))
WM_DRIVER_CALL(void, glUniform1i, (GLint location, GLint v0), (location, v0))
WM_DRIVER_CALL(void, glUniform1iv, (GLint location, GLsizei count, const GLint* value),
               (location, count, value))
WM_DRIVER_CALL(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))
WM_DRIVER_CALL(void, glUniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2),
               (location, v0, v1, v2))
WM_DRIVER_CALL(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3),
               (location, v0, v1, v2, v3))
WM_DRIVER_CALL(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat* value),
               (location, count, value))
WM_DRIVER_CALL(void, glUniformMatrix4fv,
               (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
               (location, count, transpose, value))
WM_DRIVER_CALL(GLboolean, glUnmapBuffer, (GLenum target), (target))
WM_DRIVER_CALL(void, glUseProgram, (GLuint program), (program))
WM_DRIVER_CALL(void, glVertexAttribPointer,
               (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                const void* pointer),
               (index, size, type, normalized, stride, pointer))
WM_DRIVER_CALL(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
WM_DRIVER_CALL(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
WM_DRIVER_CALL(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
WM_DRIVER_CALL(int, SDL_GL_SetSwapInterval, (int interval), (interval))
WM_DRIVER_CALL(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
