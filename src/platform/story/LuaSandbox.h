#pragma once

#include "platform/story/StoryValue.h"

struct lua_State;

/// A Lua state that can compute and nothing else: no files, processes, loaders or chance.
namespace LuaSandbox {

/// The caller closes the state.
lua_State* Open();
/// Allows a thread a fresh number of instructions, so that an endless loop ends in an error.
void RenewBudget(lua_State* thread);
/// Runs source text, never bytecode. A fault throws, with `name` and the line in its text.
void RunSource(lua_State* lua, const std::string& source, const std::string& name);

StoryValue ToValue(lua_State* lua, int index);
void Push(lua_State* lua, const StoryValue& value);
/// Takes the error off the top of the stack.
std::string PopError(lua_State* lua);

} // namespace LuaSandbox
