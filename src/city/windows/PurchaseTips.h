#pragma once

#include <string>

namespace Deepward {

/// Tells the player how a purchase went, but only once for a run of equal outcomes on one good.
class PurchaseTips {
public:
    void Report(int goodId, bool success, const std::string& successText);

private:
    int lastGoodId = 0;
    bool lastPurchaseSuccess = true;
};

} // namespace Deepward
