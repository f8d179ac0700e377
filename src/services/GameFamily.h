#pragma once

#include <string>

/// What differs, for the shared services, between the towers (with the start menu) and the main
/// game: the name they sign with, their popups and their bus.
class GameFamily {
public:
    static const GameFamily& Towers();
    static const GameFamily& MainGame();
    /// The family of `GlobalData::game`.
    static const GameFamily& Running();

    virtual ~GameFamily() = default;

    virtual int AppId() const = 0;
    virtual std::string AppKey() const = 0;

    virtual void ShowTips(const std::string& text) const = 0;
    virtual void Alert(const std::string& text) const = 0;
    virtual void OpenLoading() const = 0;
    virtual void CloseLoading() const = 0;
    /// Tells the player that a request got no usable answer.
    virtual void ShowRequestFailure(const std::string& text) const = 0;
    /// Tells the player, where this family does, of a reply that was logged as unreadable.
    virtual void ShowUnreadableReply() const = 0;

    virtual void TriggerEvent(const std::string& id) const = 0;
};
