#pragma once

#include "platform/base/Handle.h"

#include <string>
#include <vector>

class Flowchart;

/// The towers' story variables. Without a flowchart, the running tower's is meant. A list of names
/// is one text variable whose items are joined by "|".
namespace Utils {

int FlowGetInteger(Handle<Flowchart> flowChat, const std::string& key);
void FlowSetInteger(Handle<Flowchart> flowChat, const std::string& key, int num);
void FlowIntergerAdd(Handle<Flowchart> flowChat, const std::string& key, int num);
void FlowStringsAdd(Handle<Flowchart> flowChat, const std::string& key, const std::string& name,
                    bool unique);
std::vector<std::string> FlowStringsGetAll(Handle<Flowchart> flowChat, const std::string& key);
bool FlowStringsContains(Handle<Flowchart> flowChat, const std::string& key,
                         const std::string& name);

} // namespace Utils
