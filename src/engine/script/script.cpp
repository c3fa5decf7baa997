/*
 * Owns the single Lua state and runs text and calls in it. The first call of `Lua::State` opens
 * the libraries, runs the prelude and binds the compiled classes; later calls return the same
 * state. Source text goes through `RunText` to `ProtectedCall`, which pushes a handler, the
 * function and its arguments, and turns a Lua failure into a thrown `Error` with a traceback. The
 * `Script` functions build on this with the prelude's helpers, which lie in the registry, out of
 * reach of scripts.
 */
#include "engine/script/script.h"

#include "engine/base/text.h"
#include "engine/script/lua_internal.h"
#include "engine/script/script_class.h"

namespace wm {
namespace {

constexpr char kHelpers[] = "helpers";

// Runs as the message handler, while the stack of the failed call still stands. Once `lua_pcall`
// has returned there is nothing left to trace.
int AddTraceback(lua_State* state) {
    const std::string_view message = luaL_tolstring(state, 1, nullptr);
    // An error that crosses compiled code on its way out has one already.
    if (!Contains(message, "stack traceback:")) {
        // Level 1 leaves this handler itself out of the trace.
        luaL_traceback(state, state, message.data(), 1);
    }
    return 1;
}

std::string ErrorOnTop(lua_State* state) {
    return lua_isstring(state, -1) ? lua_tostring(state, -1) : "A script has failed";
}

/// For the prelude: the traceback of a coroutine that has failed.
int TraceCoroutine(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTHREAD);
    // Level 0, since the failed coroutine is a thread of its own whose stack still stands, and
    // this function is not on it.
    luaL_traceback(state, lua_tothread(state, 1), luaL_tolstring(state, 2, nullptr), 0);
    return 1;
}

ScriptValue RunText(std::string_view source, std::string_view chunkName, ScriptArgs args) {
    // The `@` makes Lua show the name as a file name in its messages, as in `prelude:12:`.
    const std::string name = "@" + std::string(chunkName);
    const auto compile = [&](lua_State* state) {
        if (luaL_loadbufferx(state, source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
            throw Error(ErrorOnTop(state));
        }
    };
    return Lua::ProtectedCall(compile, args);
}

void OpenLibraries(lua_State* state) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                  {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(state, library.name, library.func, true);
        lua_pop(state, 1);
    }
}

void RunPrelude(lua_State* state) {
    const Lua::StackGuard guard(state);
    lua_pushcfunction(state, TraceCoroutine);
    const ScriptValue traceCoroutine = Lua::Read(state, -1);
    Lua::Push(state, RunText(Lua::PreludeSource(), "prelude", {&traceCoroutine, 1}));
    lua_setfield(state, LUA_REGISTRYINDEX, kHelpers);
}

ScriptValue Globals() {
    lua_State* state = Lua::State();
    const Lua::StackGuard guard(state);
    lua_pushglobaltable(state);
    return Lua::Read(state, -1);
}

}  // namespace

lua_State* Lua::State() {
    static lua_State* state = nullptr;
    if (!state) {
        // Stored before the steps below, because they call `State` again: `RunPrelude` through
        // `ProtectedCall`, and the bindings through `Script::Global`.
        state = luaL_newstate();
        OpenLibraries(state);
        OpenValues(state);
        RunPrelude(state);
        ScriptClassInfo::BindAll();
    }
    return state;
}

ScriptValue Lua::Helper(std::string_view name) {
    lua_State* state = State();
    const StackGuard guard(state);
    lua_getfield(state, LUA_REGISTRYINDEX, kHelpers);
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, -2);
    return Read(state, -1);
}

ScriptValue Lua::ProtectedCall(const std::function<void(lua_State*)>& pushFunction, ScriptArgs args) {
    return ProtectedCall(
        [&pushFunction, &args](lua_State* state) {
            pushFunction(state);
            for (const ScriptValue& argument : args) {
                Push(state, argument);
            }
        },
        static_cast<int>(args.size()));
}

ScriptValue Lua::ProtectedCall(const std::function<void(lua_State*)>& pushCall, int argumentCount) {
    lua_State* state = State();
    const StackGuard guard(state);
    lua_pushcfunction(state, AddTraceback);
    const int handler = lua_gettop(state);
    pushCall(state);
    if (lua_pcall(state, argumentCount, 1, handler) != LUA_OK) {
        throw Error(ErrorOnTop(state));
    }
    return Read(state, -1);
}

ScriptValue Script::Run(std::string_view source, std::string_view chunkName) {
    // Without this, a module that is defined again would keep its old result, and its new source
    // would not run.
    Lua::Helper("ForgetModules")();
    const ScriptValue result = RunText(source, chunkName, {});
    Lua::Helper("RunModules")();
    return result;
}

ScriptValue Script::Global(std::string_view path) {
    ScriptValue value = Globals();
    for (const std::string& name : SplitNonEmpty(path, ".")) {
        value = value.Get(name);
    }
    return value;
}

void Script::SetGlobal(std::string_view name, const ScriptValue& value) {
    // The name is one key and is not split: `Hot.App` would not land in the table `Hot`, where
    // `Global` looks.
    Globals().Set(name, value);
}

void Script::CollectGarbage() {
    lua_gc(Lua::State(), LUA_GCCOLLECT);
}

ScriptValue Script::Held(const ScriptValue& value) {
    lua_State* state = Lua::State();
    const Lua::StackGuard guard(state);
    Lua::Push(state, value);
    return Lua::Read(state, -1);
}

ScriptValue Script::Allocate(const ScriptValue& type) {
    return Lua::Helper("Allocate")(type);
}

std::string Script::FullNameOf(const ScriptValue& classOrObject) {
    return classOrObject.Get("__name").As<std::string>();
}

bool Script::IsA(const ScriptValue& classOrObject, const ScriptValue& type) {
    // `__kinds` has the class tables themselves as keys, so `type` must be that very table and not
    // one of equal content.
    return !classOrObject.Get("__kinds").Get(type).IsNil();
}

}  // namespace wm
