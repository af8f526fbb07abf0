#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/footprint.h"
#include "engine/physics/layer_mask.h"

namespace drav {

/// Holds the scene's grid, which all path agents walk by; a scene has at most one. It scans the scenery when it
/// starts, and afterwards follows what is switched on or off, so that a broken prop no longer blocks the way.
class Pathfinder : public Component {
public:
    /// Null in a scene without one.
    static Pathfinder* Active();

    /// The layers whose scenery is walked round.
    LayerMask obstacleLayers = 0;

    /// Makes a new grid that spans all the scenery on those layers.
    void Scan();
    std::string SaveGraph();
    /// Logs an error and keeps the present grid when the bytes are no saved graph.
    void LoadGraph(std::string_view bytes);

    /// See `NavGrid::FindPath`.
    bool FindPath(Vec3 from, Vec3 to, float radius, std::vector<Vec3>& corners);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnSceneryChanged(int layer, const Footprint& footprint);
    void RescanChanged();

    NavGrid _grid;
    bool _hasGrid = false;
    std::vector<Footprint> _changed;
};

}  // namespace drav
