#pragma once

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "engine/script/script_value.h"

namespace wm {

/// Keeps a table, function or coroutine of the interpreter alive.
class ScriptRef {
public:
    ScriptRef(lua_State* state, int index);
    ScriptRef(const ScriptRef&) = delete;
    ~ScriptRef();

    void Push(lua_State* state) const { lua_rawgeti(state, LUA_REGISTRYINDEX, slot); }
    int Type() const { return type; }
    const void* Address() const { return address; }

private:
    int type;
    const void* address;
    int slot = LUA_NOREF;
};

struct HeldFunction {
    NativeFunction function;
};

/// Becomes a table each time it reaches a script.
struct NewTable {
    ScriptEntries entries;
};

namespace Lua {

/// The main thread. It is never closed, so values may be dropped at any time.
lua_State* State();

/// A function of those that the prelude returns.
ScriptValue Helper(std::string_view name);
std::string_view PreludeSource();

/// Prepares a new state for `Push`.
void OpenValues(lua_State* state);
void Push(lua_State* state, const ScriptValue& value);
ScriptValue Read(lua_State* state, int index);

/// Calls the function that `pushFunction` leaves on the stack. Whatever can raise a Lua error goes through
/// here.
ScriptValue ProtectedCall(const std::function<void(lua_State*)>& pushFunction, ScriptArgs args);

/// The same, where `pushCall` leaves the function and then `argumentCount` arguments on the stack.
ScriptValue ProtectedCall(const std::function<void(lua_State*)>& pushCall, int argumentCount);

/// Restores the height of the stack.
class StackGuard {
public:
    explicit StackGuard(lua_State* state);
    StackGuard(const StackGuard&) = delete;
    ~StackGuard() { lua_settop(state, top); }

private:
    lua_State* state;
    int top;
};

}  // namespace Lua

}  // namespace wm
