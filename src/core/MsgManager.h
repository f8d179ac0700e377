#pragma once

#include "core/I_Manager.h"
#include "core/TeamTag.h"
#include "core/TipKind.h"
#include "platform/base/SingletonTemplate.h"

#include <string>
#include <vector>

namespace Deepward {

/// The city's message log, a ring of the newest lines kept in the save record, and the way to ask
/// for a floating tip.
class MsgManager : public SingletonTemplate<MsgManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;

    /// Logs a line, unless it is empty, and fires ShowMsg.
    void ShowMsg(const std::string& msg);
    /// Oldest first.
    std::vector<std::string> GetAllMsg() const;
    /// The newest line; empty when there is none.
    std::string GetTailMsg() const;
    void ClearMsg();

    // The ring as it is stored: its slots, how many are in use, and the newest one (-1 for none).
    const std::vector<std::string>& MsgList() const;
    int Count() const;
    int Tail() const;

    void PopupTextTip(const std::string& content);
    /// Shows a gain or a loss beside the item's icon; nothing for 0.
    void PopupItemTip(int id, int num, TipKind kind = TipKind::Answer);
    void PopupItemTip(int id, const std::string& content, TipKind kind = TipKind::Answer);

    void LogBread(TeamTag user, int health) const;

private:
    void OnNewItemGet(int itemId);
    void OnNewHeroRecuit(int heroId);
    void OnConstruct(int buildingId);
};

} // namespace Deepward
