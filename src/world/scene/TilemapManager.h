#pragma once

#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"
#include "platform/engine/Tilemap.h"

namespace Deepward {

/// Paints the current map's terrain and fog, and lifts the fog as the party walks.
class TilemapManager : public SingletonTemplate<TilemapManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;

    /// Paints the tilemaps "Terrain" and "Fog" of that node.
    void SetRoot(Node& grid);
    /// Wipes both.
    void Destroy();
    Handle<Node> GetRoot() const { return root; }
    Tilemap& TerrainTileMap() const { return *terrainTilemap; }
    /// None when there is no such tile.
    static Sprite GetTileByName(const std::string& tileName);

private:
    void GenerateTerrain();
    void GenerateFog();
    void PaintHalfFog(const std::vector<Cell>& cells);
    void OnFogClear(const std::vector<Cell>& cleared, const std::vector<Cell>& edges);

    Handle<Node> root;
    Handle<Tilemap> terrainTilemap;
    Handle<Tilemap> fogTilemap;
};

} // namespace Deepward
