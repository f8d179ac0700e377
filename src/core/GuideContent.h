#pragma once

namespace Deepward {

/// The features that the city reveals one at a time. The numbers are saved.
enum class GuideContent {
    ImmulateBtnUnlock = 1,
    ConstructBtnUnlock = 2,
    LeftSwipeUnlock = 3,
    GatherBtnUnlock = 4,
    RightSwipeUnlock = 5,
    CraftBtnUnlock = 6,
    BarBtnUnlock = 7,
    TrainBtnUnlock = 8,
    StoreBtnUnlock = 9,
    MarketBtnUnlock = 10,
    AllocationBtnUnlock = 11,
    TempleBtnUnlock = 12,
    BossBtnUnlock = 13,
    StrengthenBtnUnlock = 14,
    ArmamentBtnUnlock = 15,
    ForgeBtnUnlock = 16,
    SearchBtnUnlock = 17,
    GenBtnUnlock = 18,
    EnergyUnlock = 19,
    RogueBtnUnlock = 21,
};

/// A feature is hidden, then shown and highlighted until its first use, then simply shown.
enum class GuideStatus { Unstart = 1, Executing = 2, Finish = 3 };

} // namespace Deepward
