/*
 * Reads and writes story variables on the flowchart passed in, or else on the running tower's.
 * Adding to a number or a list is a read of the whole value followed by a write of the new one.
 */
#include "services/FlowVariables.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/story/Flowchart.h"
#include "services/TowerHooks.h"

#include <algorithm>

namespace Utils {
namespace {

Flowchart& Chosen(const Handle<Flowchart>& flowChat) {
    // Without a flowchart given, a tower must be running, since its flowchart is dereferenced
    // here.
    return flowChat ? *flowChat : *TowerHooks::Running().flowChat;
}

} // namespace

int FlowGetInteger(Handle<Flowchart> flowChat, const std::string& key) {
    return Chosen(flowChat).GetIntegerVariable(key);
}

void FlowSetInteger(Handle<Flowchart> flowChat, const std::string& key, int num) {
    Chosen(flowChat).SetIntegerVariable(key, num);
}

void FlowIntergerAdd(Handle<Flowchart> flowChat, const std::string& key, int num) {
    FlowSetInteger(flowChat, key, FlowGetInteger(flowChat, key) + num);
}

void FlowStringsAdd(Handle<Flowchart> flowChat, const std::string& key, const std::string& name,
                    bool unique) {
    if (unique && FlowStringsContains(flowChat, key, name)) {
        Log::Info("[Utils] {} is already in {}", name, key);
        return;
    }
    std::vector<std::string> items = FlowStringsGetAll(flowChat, key);
    // "a|b" and a new "c" are stored as "a|b|c". A name must hold no "|" itself, or it would read
    // back as two.
    items.push_back(name);
    Chosen(flowChat).SetStringVariable(key, Strings::Join(items, "|"));
}

std::vector<std::string> FlowStringsGetAll(Handle<Flowchart> flowChat, const std::string& key) {
    const std::string joined = Chosen(flowChat).GetStringVariable(key);
    // An empty variable is a list of no names, not of one empty name.
    return joined.empty() ? std::vector<std::string>() : Strings::Split(joined, '|');
}

bool FlowStringsContains(Handle<Flowchart> flowChat, const std::string& key,
                         const std::string& name) {
    // Compares whole items, so "key" is not found in "keyring|door".
    return std::ranges::count(FlowStringsGetAll(flowChat, key), name) > 0;
}

} // namespace Utils
