#pragma once

#include "ui/bindings/City/FUIMapUI.h"
#include "world/windows/BoardAxis.h"

namespace Deepward {

/// The whole current map as a board that can be dragged, with a mark on each point that the party
/// has seen.
class UIMap : public FGUI::City::FUIMapUI {
public:
    void Awake(Handle<Node> go) override;
    /// Starts decoding the board's parchment, the one large picture of the window, ahead of it.
    static void PrepareParchment();

    /// The top left corner of a cell.
    Vec2 MapPosToBoardPos(Cell cell) const;

private:
    void InitGridCom();
    void DrawLines();
    Node& AddPiece(const char* component, Rect area);
    Node& AddMark(const char* component, Cell cell);
    void InitEdge();
    void InitPos();
    void OnTouchBegin();
    void OnTouchMove();
    void OnTouchEnd();
    void SpringBack();

    /// The board and its viewport.
    Handle<Node> gridCom;
    Handle<Node> groupCom;
    float gridLength = 0;
    BoardAxis across_;
    BoardAxis down_;
    Vec2 lastInput;
};

} // namespace Deepward
