#pragma once

#include "platform/engine/Singleton.h"

#include <string>
#include <vector>

class UIConfirmBox;
class UILoading;
class UITips;

/// The popups of the start menu and the towers. Its node is the scene's UI root, under which all
/// their windows live.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr float TIP_SECONDS = 3;

    /// An important tip is large and red.
    void ShowTips(const std::string& content, float timeout = TIP_SECONDS, bool important = false);
    /// Without `autoClose` the box stays after OK, until its Close(true).
    UIConfirmBox& Alert(const std::string& content, const Action& ok_callback = nullptr,
                        bool autoClose = true);
    void Confirm(const std::string& content, const Action& ok_callback);
    void Confirm(const std::string& content, const Action& cancel_callback,
                 const Action& ok_callback);
    void InputBox(const std::string& content, const Callback<std::string>& ok_callback,
                  const Action& cancel_callback = nullptr);

    /// Replaces the busy indicator by one that closes itself after `timeout` seconds.
    void Loading(float timeout);
    void closeLoading();

    /// The children "Controller" (the direction pad) and "Mask", where the scene has them.
    void ShowController(bool show);
    void ShowMainMask(bool show);

    /// Makes a window from a template such as "Prefabs/UI/Tips" and gives its component.
    template <class T>
    T& Open(const std::string& path) {
        return *Instantiate(path).GetComponent<T>();
    }

protected:
    void Start() override;

private:
    /// Under the manager's own node unless another parent is given.
    Node& Instantiate(const std::string& path, Handle<Node> parent = nullptr);
    void SetChildActive(std::string_view name, bool active);

    /// The newest first.
    std::vector<Handle<UITips>> tipsList;
    Handle<UILoading> loading;
};
