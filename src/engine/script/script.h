#pragma once

#include <string_view>

#include "engine/script/script_value.h"

/// The process's one Lua interpreter, which is made on first use. Scripts get no files, no system, no debug
/// library and no native modules.
namespace wm::Script {

/// Runs source text, and then the modules that it defined. Compiled chunks are refused. Throws on any error.
ScriptValue Run(std::string_view source, std::string_view chunkName);

/// The value at a name such as "Hot.HotApp", or nil.
ScriptValue Global(std::string_view path);
void SetGlobal(std::string_view name, const ScriptValue& value);

/// Frees what scripts no longer reach, and with it the compiled objects that it kept.
void CollectGarbage();

/// The value as scripts hold it: a table made from a list or map is then one that they can change in place.
ScriptValue Held(const ScriptValue& value);

/// An object of a class, on which no constructor has run.
ScriptValue Allocate(const ScriptValue& type);

/// "Hot.ShopUI", for a class or one of its objects.
std::string FullNameOf(const ScriptValue& classOrObject);

/// Whether a class or object is of `type`, which may be a script class or a compiled base.
bool IsA(const ScriptValue& classOrObject, const ScriptValue& type);

}  // namespace wm::Script
