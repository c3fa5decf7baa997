/*
 * Supplies the Lua text that the interpreter runs once as it starts, and that gives scripts their
 * modules, classes, delegates, vectors and tasks. The text returns its `helpers` table, which the
 * host keeps in the Lua registry and from which it fetches functions by name. Modules pass through
 * three shared tables: `module` only stores the source and its place in the order, and `require`
 * compiles and runs it at first need. The host therefore empties the tables, runs the main text
 * and then calls `RunModules`. Tasks are coroutines that yield what they wait for, and `Resume`
 * hands that back to the host.
 */
#include "engine/script/lua_internal.h"

namespace wm {

// What every script can use, and the helpers that the host calls. docs/scripting.md describes it.
std::string_view Lua::PreludeSource() {
    // The chunk gets the traceback function as its one argument. It keeps `load` in a local before
    // the global goes, so that `require` can still compile. After `class("Hot.B", A)`, `__kinds`
    // of the new class holds the class itself and the kinds of `A`, which makes `IsA` a single
    // lookup; a base without `__kinds` counts as one kind. Members are sought base by base, and
    // the first that is not nil wins. A delegate calls a copy of its list, so a handler may remove
    // itself meanwhile. `Resume` turns the empty yield of `WaitFrame` into true, because nil means
    // that the task has ended.
    return R"lua(
local traceCoroutine = ...
local compile = load
load, loadfile, dofile, string.dump = nil

local helpers = {}

-- Modules

local sources, order, results = {}, {}, {}

function module(name, source)
    sources[name] = source
    order[#order + 1] = name
end

function require(name)
    if results[name] == nil then
        local source = sources[name] or error("there is no module " .. name, 2)
        -- Marked first, so that two modules may require each other.
        results[name] = true
        results[name] = assert(compile(source, "@" .. name .. ".lua", "t"))() or true
    end
    return results[name]
end

function helpers.ForgetModules()
    sources, order, results = {}, {}, {}
end

function helpers.RunModules()
    for _, name in ipairs(order) do
        require(name)
    end
end

-- Classes

function helpers.Allocate(class)
    return setmetatable({}, rawget(class, "__objects") or { __index = class })
end

local function inheritFrom(bases)
    return function(_, key)
        for _, base in ipairs(bases) do
            local member = base[key]
            if member ~= nil then
                return member
            end
        end
    end
end

local function describe(object)
    return object.ToString and object:ToString() or object.__name
end

function class(fullName, ...)
    local space, name = fullName:match("^([%w_]+)%.([%w_]+)$")
    assert(space, "a class is named like Hot.Name")
    local new = { __name = fullName, __kinds = {} }
    new.__objects = { __index = new, __tostring = describe }
    new.__kinds[new] = true
    for index = 1, select("#", ...) do
        local base = select(index, ...) or error(fullName .. " has a base that does not exist", 2)
        for kind in pairs(base.__kinds or { [base] = true }) do
            new.__kinds[kind] = true
        end
    end
    function new.New(...)
        local object = helpers.Allocate(new)
        if new.Construct then
            object:Construct(...)
        end
        return object
    end
    _G[space] = _G[space] or {}
    _G[space][name] = new
    return setmetatable(new, { __index = inheritFrom({ ... }) })
end

function singleton(fullName, ...)
    local new = class(fullName, ...)
    local instance
    function new.get_Instance()
        -- A base may have its own way to come by the object, as windows do.
        instance = instance or (new.ObtainInstance and new.ObtainInstance(fullName)) or new.New()
        return instance
    end
    new.Instance = new.get_Instance
    return new
end

function IsA(object, kind)
    return type(object) == "table" and object.__kinds ~= nil and object.__kinds[kind] == true
end

-- Delegates

local delegate = {}
delegate.__index = delegate

function Delegate()
    return setmetatable({}, delegate)
end

function delegate:Add(handler)
    self[#self + 1] = handler
end

function delegate:Remove(handler)
    for index = #self, 1, -1 do
        if self[index] == handler then
            table.remove(self, index)
            return
        end
    end
end

function delegate:__call(...)
    for _, handler in ipairs({ table.unpack(self) }) do
        handler(...)
    end
end

-- Vectors

local vector = {}

function Vec3(x, y, z)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, vector)
end
helpers.Vec3 = Vec3

function vector.__add(a, b) return Vec3(a.x + b.x, a.y + b.y, a.z + b.z) end
function vector.__sub(a, b) return Vec3(a.x - b.x, a.y - b.y, a.z - b.z) end
function vector.__mul(a, factor) return Vec3(a.x * factor, a.y * factor, a.z * factor) end
function vector.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end

-- Tasks

helpers.NewCoroutine = coroutine.create

-- Gives what the task now waits for, or nil when it has ended.
function helpers.Resume(task)
    local ok, awaited = coroutine.resume(task)
    if not ok then
        error(traceCoroutine(task, awaited), 0)
    end
    if coroutine.status(task) ~= "dead" then
        return awaited or true
    end
end

function Await(task) coroutine.yield(task) end
function WaitFrame() coroutine.yield() end
function WaitEndOfFrame() coroutine.yield(Wait.EndOfFrame()) end
function WaitSeconds(seconds) coroutine.yield(Wait.Seconds(seconds)) end
function WaitRealSeconds(seconds) coroutine.yield(Wait.RealSeconds(seconds)) end

function WaitUntil(condition)
    while not condition() do
        WaitFrame()
    end
end

function print(...)
    local texts = table.pack(...)
    for index = 1, texts.n do
        texts[index] = tostring(texts[index])
    end
    Log.Info(table.concat(texts, "\t"))
end

return helpers
)lua";
}

}  // namespace wm
