#pragma once

#include "core/GuideContent.h"
#include "core/RedDotType.h"
#include "platform/ui/Button.h"

namespace Deepward {

/// The buildings on a page of the city screen. Each is gray and nameless until its guide starts,
/// and carries a red dot while there is something to see or do in it.
class BuildingButtons {
public:
    struct Building {
        Handle<Button> button;
        std::string name;
        GuideContent guide{};
        std::function<void()> open;
        /// The kinds of new things that it shows.
        std::vector<RedDotType> markers = {};
        /// A further reason for its dot.
        bool (*hasWork)() = nullptr;
    };

    /// The buttons follow the guides and the new marks for as long as `page` lives.
    void Init(const Object& page, std::vector<Building> buildings);
    void RefreshBtn(const Button& button) const;

private:
    static void Refresh(const Building& building);
    void OnGuideStatusChange(GuideContent guide) const;
    void OnNewRedDotRecordChange(RedDotType type) const;

    std::vector<Building> buildings_;
};

} // namespace Deepward
