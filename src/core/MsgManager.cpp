/*
 * Keeps the newest messages in the save record as a ring and asks for popup tips through the bus.
 * New items, new heroes and constructions add the message of their table row to the log. ShowMsg
 * writes the line and then fires an event without arguments, so a listener fetches the text with
 * GetTailMsg or GetAllMsg. Tips are not stored.
 */
#include "core/MsgManager.h"

#include "config/BuildingDBManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"

namespace Deepward {
namespace {

// Saved logs depend on this size. After a change, Init clears a log that no longer fits: with 12
// instead of 10, a full log of 10 lines passes only if its tail is 9.
constexpr int CAPACITY = CommonSetting::MSG_LIST_CAPACITY;

/// Whether the saved count and tail describe the saved lines.
bool IsRing(int lines, int count, int tail) {
    if (count != lines || count > CAPACITY) {
        return false;
    }
    // Until the ring is full, lines are only appended, so the tail is the last index, or -1 when
    // empty. Once full, it may stand anywhere.
    return count < CAPACITY ? tail == count - 1 : tail >= 0 && tail < CAPACITY;
}

} // namespace

void MsgManager::Init() {
    // The city cannot open over a log that it cannot read.
    if (!IsRing(static_cast<int>(MsgList().size()), Count(), Tail())) {
        ClearMsg();
    }
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &MsgManager::OnNewItemGet);
    bus.AddEventListener(EventEnum::OnNewHeroRecuit, this, &MsgManager::OnNewHeroRecuit);
    bus.AddEventListener(EventEnum::OnConstruct, this, &MsgManager::OnConstruct);
}

void MsgManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
}

void MsgManager::ShowMsg(const std::string& msg) {
    // A table row without a message adds no line and fires no event.
    if (msg.empty()) {
        return;
    }
    SaveStruct& record = Saved();
    // From the empty log's -1 this gives 0, and from the last place it wraps to 0.
    record.msgListTail = (record.msgListTail + 1) % CAPACITY;
    if (record.msgListCount < CAPACITY) {
        // While the ring is filling, the new tail equals the old size, which is where push_back
        // puts the line.
        record.msgList.push_back(msg);
        ++record.msgListCount;
    } else {
        // In a full ring, the place after the old tail holds the oldest line, which is
        // overwritten.
        record.msgList.at(record.msgListTail) = msg;
    }
    EventManager::Instance().TriggerEvent(EventEnum::ShowMsg);
}

std::vector<std::string> MsgManager::GetAllMsg() const {
    std::vector<std::string> lines;
    for (int age = Count() - 1; age >= 0; --age) {
        // Oldest first: in a full ring of 10 with tail 3, age 9 reads place 4 and age 0 reads
        // place 3. Adding CAPACITY keeps the left side of % from going negative.
        lines.push_back(MsgList().at((Tail() - age + CAPACITY) % CAPACITY));
    }
    return lines;
}

std::string MsgManager::GetTailMsg() const {
    return Tail() < 0 ? "" : MsgList().at(Tail());
}

void MsgManager::ClearMsg() {
    SaveStruct& record = Saved();
    record.msgList.clear();
    record.msgListCount = 0;
    // -1 rather than 0, so that the next message lands at index 0 and GetTailMsg can tell that the
    // log is empty.
    record.msgListTail = -1;
}

const std::vector<std::string>& MsgManager::MsgList() const {
    return Saved().msgList;
}

int MsgManager::Count() const {
    return Saved().msgListCount;
}

int MsgManager::Tail() const {
    return Saved().msgListTail;
}

void MsgManager::PopupTextTip(const std::string& content) {
    PopupItemTip(0, content);
}

void MsgManager::PopupItemTip(int id, int num, TipKind kind) {
    if (num != 0) {
        // The format writes the sign for gains too: 5 becomes "+5" and -3 stays "-3". A change of
        // 0 shows no tip.
        PopupItemTip(id, fmt::format("{:+}", num), kind);
    }
}

void MsgManager::PopupItemTip(int id, const std::string& content, TipKind kind) {
    if (!content.empty()) {
        // The arguments must keep the order and types listed for OnTipRequest: text, item id,
        // kind.
        EventManager::Instance().TriggerEvent(EventEnum::OnTipRequest, content, id, kind);
    }
}

void MsgManager::LogBread(TeamTag user, int health) const {
    Log::Info("{0}使用了面包，恢复了{1}点血量", NameOf(user), health);
}

void MsgManager::OnNewItemGet(int itemId) {
    ShowMsg(DB().ItemDB->GetRow(itemId).message());
}

void MsgManager::OnNewHeroRecuit(int heroId) {
    ShowMsg(DB().HeroDB->GetRow(heroId).message());
}

void MsgManager::OnConstruct(int buildingId) {
    ShowMsg(DB().BuildingDB->GetRow(buildingId).message());
}

} // namespace Deepward
