/*
 * Opens a reduced Lua state, runs source text in it under an instruction budget and carries values
 * between Lua and C++. Opening loads a few libraries and then removes names from them by a script.
 * Errors of loading and running are taken off the Lua stack and thrown as C++ errors.
 */
#include "platform/story/LuaSandbox.h"

#include "platform/base/Error.h"

#include <lua.hpp>
#include <utility>

namespace {

constexpr int INSTRUCTION_BUDGET = 5'000'000;

constexpr luaL_Reg LIBRARIES[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math}};

// pcall goes too: it could swallow the error that ends an endless loop.
constexpr const char* LOCK_DOWN = R"(
string.dump, math.random, math.randomseed = nil
dofile, loadfile, load, collectgarbage, print, warn, pcall, xpcall = nil
rawget, rawset, getmetatable, setmetatable, _G = nil
)";

void OnBudgetSpent(lua_State* lua, lua_Debug* /*where*/) {
    luaL_error(lua, "the story runs in an endless loop");
}

} // namespace

namespace LuaSandbox {

lua_State* Open() {
    lua_State* lua = luaL_newstate();
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(lua, library.name, library.func, 1);
        // luaL_requiref leaves the module on the stack, though it is already stored as a global.
        lua_pop(lua, 1);
    }
    // Runs after the libraries are open, since it removes names from their tables.
    RunSource(lua, LOCK_DOWN, "sandbox");
    return lua;
}

void RenewBudget(lua_State* thread) {
    // Setting the hook again restarts its count, so the budget applies to each run or resume and
    // not to the whole story.
    lua_sethook(thread, OnBudgetSpent, LUA_MASKCOUNT, INSTRUCTION_BUDGET);
}

void RunSource(lua_State* lua, const std::string& source, const std::string& name) {
    RenewBudget(lua);
    // The "=" makes Lua show the name as it stands, as in "main.lua:3:". A failed load and a
    // failed call both leave one error on the stack.
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("=" + name).c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, 0, 0) != LUA_OK) {
        Fail("{}", PopError(lua));
    }
}

StoryValue ToValue(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TSTRING:
        return std::string(lua_tostring(lua, index));
    case LUA_TNUMBER:
        // 7 becomes an int; 7.0 and 3000000000 become floats, the latter because it exceeds a
        // 32-bit int.
        if (lua_isinteger(lua, index) != 0 && std::in_range<int>(lua_tointeger(lua, index))) {
            return static_cast<int>(lua_tointeger(lua, index));
        }
        return static_cast<float>(lua_tonumber(lua, index));
    default:
        return {};
    }
}

void Push(lua_State* lua, const StoryValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        lua_pushboolean(lua, static_cast<int>(*flag));
    } else if (const auto* integer = std::get_if<int>(&value)) {
        lua_pushinteger(lua, *integer);
    } else if (const auto* number = std::get_if<float>(&value)) {
        lua_pushnumber(lua, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        lua_pushstring(lua, text->c_str());
    } else {
        lua_pushnil(lua);
    }
}

std::string PopError(lua_State* lua) {
    const char* text = lua_tostring(lua, -1);
    // An error value need not be text: a raised table gives null here. The text is copied before
    // the pop, after which Lua may free it.
    std::string error = text != nullptr ? text : "the story raised an error without a text";
    lua_pop(lua, 1);
    return error;
}

} // namespace LuaSandbox
