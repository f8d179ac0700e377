#pragma once

#include "platform/engine/MonoSingletonTemplate.h"

/// The bridge to a store's rating page.
class ReviewSDK : public MonoSingletonTemplate<ReviewSDK> {
public:
    /// The desktop has no such page, so nothing opens.
    void GotoOpenReview() const {}
};
