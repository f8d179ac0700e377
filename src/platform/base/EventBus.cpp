/*
 * Keeps a chain of type-erased listeners for each id and calls them in the order they were added.
 * Adding, removing and firing each compare the type of the callback first, because the templates
 * in the header cast the erased pointer back without a check of their own. Entries of dead owners
 * are skipped when firing or counting, and dropped from a chain when something is added to it.
 */
#include "platform/base/EventBus.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace {

// Looking at the first entry is enough: each one passed this check on its way in, so a chain holds
// a single type.
void CheckChainType(std::string_view verb, std::string_view id,
                    const std::vector<EventBus::Entry>& chain, const std::type_info& type) {
    if (!chain.empty() && *chain.front().type != type) {
        Fail("try to {} incorrect eventtype {}. needed listener type is {}, given listener type "
             "is {}.",
             verb, id, TypeName(*chain.front().type), TypeName(type));
    }
}

std::string DescribeMismatch(const std::type_info& needed,
                             const std::vector<const std::type_info*>& given) {
    if (given.empty()) {
        return "";
    }
    if (given.size() == 1) {
        return fmt::format(" Needed type {}, given p1 type {}.", TypeName(needed),
                           TypeName(*given[0]));
    }
    std::string places = "p1";
    std::string types = fmt::format("[{}]", TypeName(*given[0]));
    for (std::size_t i = 1; i < given.size(); ++i) {
        places += fmt::format(" p{}", i + 1);
        types += fmt::format(", [type{}]", TypeName(*given[i]));
    }
    return fmt::format(" Needed type{}, given {} type {}.", TypeName(needed), places, types);
}

} // namespace

void EventBus::CheckAddingNewListener(std::string_view id, const std::type_info& type) {
    std::vector<Entry>& chain = mEventDic[std::string(id)];
    // Comes before the type check, so that an id whose listeners have all died can start again
    // with another type.
    std::erase_if(chain, [](const Entry& entry) { return entry.id.IsOwnerDead(); });
    CheckChainType("add", id, chain, type);
}

bool EventBus::CheckRemovingListener(std::string_view id, const std::type_info& type) const {
    const auto found = mEventDic.find(id);
    if (found == mEventDic.end()) {
        return false;
    }
    CheckChainType("remove", id, found->second, type);
    return true;
}

void EventBus::Add(std::string_view id, Entry entry) {
    CheckAddingNewListener(id, *entry.type);
    mEventDic.find(id)->second.push_back(std::move(entry));
}

void EventBus::Remove(std::string_view id, const CallbackId& listener, const std::type_info& type) {
    if (!CheckRemovingListener(id, type)) {
        return;
    }
    std::vector<Entry>& chain = mEventDic.find(id)->second;
    const auto last = std::find_if(chain.rbegin(), chain.rend(),
                                   [&](const Entry& entry) { return entry.id == listener; });
    if (last != chain.rend()) {
        // A reverse iterator's base lies one place after its element, hence the step. Removing A
        // from A, B, A leaves A, B.
        chain.erase(std::next(last).base());
    }
}

void EventBus::RemoveEventListeners(const Object* owner) {
    for (auto& [id, chain] : mEventDic) {
        // Emptied chains stay in the map, so ContainsEvent still knows their ids.
        std::erase_if(chain, [&](const Entry& entry) { return entry.id.IsOwnedBy(*owner); });
    }
}

void EventBus::Trigger(std::string_view id, const std::type_info& type,
                       std::initializer_list<const std::type_info*> arguments,
                       const std::function<void(const void*)>& call) {
    const auto found = mEventDic.find(id);
    if (found == mEventDic.end()) {
        return;
    }
    // Shares the callbacks, so they outlive a Remove or CleanUp made by a listener. One added
    // meanwhile waits for the next firing, and one removed meanwhile is still called unless its
    // owner has died.
    const std::vector<Entry> snapshot = found->second;
    for (const Entry& entry : snapshot) {
        if (entry.id.IsOwnerDead()) {
            continue;
        }
        if (*entry.type != type) {
            // Thrown outside the guard, so a mismatch reaches whoever fired the event, and does so
            // before any listener runs, as the whole chain has one type.
            Fail("triggerEvnet {} error : types of parameters are not match.{}", id,
                 DescribeMismatch(*entry.type, arguments));
        }
        Log::Guard(id, [&] { call(entry.callback.get()); });
    }
}

bool EventBus::ContainsEvent(std::string_view id) const {
    return mEventDic.contains(id);
}

int EventBus::ListenerCount(std::string_view id) const {
    const auto found = mEventDic.find(id);
    if (found == mEventDic.end()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(
        found->second, [](const Entry& entry) { return !entry.id.IsOwnerDead(); }));
}

void EventBus::CleanUp() {
    mEventDic.clear();
}
