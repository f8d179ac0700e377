#pragma once

#include "tower/widgets/TowerWindow.h"

/// Shows the notes that the hero has written down, the newest first.
class Ashgrove_UINotepad : public TowerWindow {
protected:
    void Start() override;

private:
    void AddNote(const std::string& name, const std::string& text) const;
};
