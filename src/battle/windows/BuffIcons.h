#pragma once

#include "platform/base/Handle.h"

#include <map>

class List;
class Node;

namespace Deepward {

class Buff;

/// The icons of the buffs that the enemy holds, each with the time that it has left.
class BuffIcons : public Object {
public:
    explicit BuffIcons(List& list);

    /// Does nothing for a buff without an icon.
    void Add(Buff& buff);

private:
    void OnBuffLifeTimeUpdate(Buff& buff);
    void OnBuffDipose(Buff& buff);

    Handle<List> list_;
    std::map<const Buff*, Handle<Node>> buffIcons;
};

} // namespace Deepward
