#pragma once

#include "tower/board/MapObject.h"

/// A door of the 24-floor tower, opened by a key, by a flag of the story, or by the story itself.
class Door : public MapObject {
public:
    void Configure(const Element& element) override;
    void Open();

protected:
    void OnCollided() override;
    void OnCollidedEnter() override;

private:
    void TryEvent();
    void TryKey();

    bool isEvent = false;
    /// The event's name, or the key's item id: 0 needs no key and -1 never opens.
    std::string eventName;
};
