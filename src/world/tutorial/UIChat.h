#pragma once

#include "ui/bindings/Tutorial/FUIChatUI.h"

namespace Deepward {

/// One line of the tutorial's story. It flows in with a voice, then goes on at a tap or by itself.
class UIChat : public FGUI::Tutorial::FUIChatUI {
public:
    void Awake(Handle<Node> go) override;

    /// Holds the party until the line is over.
    void StartFlowChat(const std::string& speakerName, const std::string& line);

private:
    void Reveal();
    void PlayVoice();
    void Continue();

    std::string speaker;
    std::string content;
    float timer = 0;
    float timePerChar = 0;
};

} // namespace Deepward
