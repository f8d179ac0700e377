#pragma once

#include "core/I_Manager.h"
#include "core/RedDotType.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/SingletonTemplate.h"

#include <map>
#include <vector>

namespace Deepward {

/// Tracks what is new to the player in this run, for the dots on buttons and list cells. Nothing
/// of it is saved.
class RedDotManager : public SingletonTemplate<RedDotManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// An id becomes new at most once per run.
    void RecordRedDot(RedDotType type, int id);
    void SetNewRedDotRecord(RedDotType type, bool record);

    /// Whether the kind's button carries a dot.
    bool HasNewRedDot(RedDotType type) const;
    bool HasNewRedDot(const std::vector<RedDotType>& types) const;
    /// The ids not yet shown, which count as shown from now on. The button's dot stays.
    std::vector<int> GetRedDots(RedDotType type);
    /// Marks every id as shown and takes the button's dot away.
    void ConfirmRedDots(RedDotType type);

private:
    void InitRedDots();

    /// Per kind, each id met so far and whether it has yet to be shown.
    std::map<RedDotType, OrderedMap<int, bool>> redDots;
    std::map<RedDotType, bool> newRedDotRecord;
};

} // namespace Deepward
