#pragma once

#include <memory>
#include <string>

/// The real window and the loop that runs frames in step with the wall clock.
class WindowHost {
public:
    /// Opens a window that fits the desktop. Throws when there is no display.
    explicit WindowHost(const std::string& title);
    ~WindowHost();

    /// By the address of a picture of the package; a damaged one is logged, and the game goes on.
    void SetIcon(const std::string& address);
    /// Until the window is closed or the game quits.
    void Run();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};
