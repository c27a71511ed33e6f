/*
 * Bakes box geometry into a Detour navigation mesh with Recast and runs a Detour crowd on it. Bake
 * takes the triangles through voxels, regions, contours and polygons to a single-tile mesh, then
 * adds the query and the crowd, which both work on that mesh. FindNearest turns a world point into
 * the polygon and point that RequestMoveTarget needs. The remaining methods pass agent data
 * between engine types and the crowd by agent index, which is valid only until that agent is
 * removed or the crowd is reset.
 */
#include "engine/navigation/detour/DetourWorld.h"

#include <cmath>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/navigation/detour/NavGeometry.h"

namespace Engine::NavigationBackend {
// FindNearest lets Detour write its polygon reference straight into a PolygonId; a Detour built
// with 64-bit references stops here.
static_assert(sizeof(dtPolyRef) == sizeof(PolygonId), "polygons are handed out as plain numbers");
// AgentCorners copies as many corners as the crowd reports without a bounds check, so the
// capacities must agree.
static_assert(PathCorners::Capacity == DT_CROWDAGENT_MAX_CORNERS, "a path's corners are copied whole");

namespace {

// Bake sets this flag on walkable polygons, and both the query's and the crowd's filter include
// only polygons that carry it.
constexpr unsigned short WalkableFlag = 1;
constexpr int MaxNodesPerQuery = 2048;

// Owns one Recast object and frees it on scope exit, which covers the many early returns in Bake.
// Copying is off because two owners would free it twice.
template <class T, void (*Free)(T*)>
struct Freed {
  T* value;
  explicit Freed(T* v) : value(v) {}
  ~Freed() { Free(value); }
  Freed(const Freed&) = delete;
  Freed& operator=(const Freed&) = delete;
  T& operator*() const { return *value; }
  T* operator->() const { return value; }
};

// Turns world sizes into voxel counts. Height and radius round up and climb rounds down, so
// rounding never lets the agent through a tighter gap or up a higher step. The defaults give a
// height of 2.0 / 0.2 = 10 cells, a climb of 2 and a radius of 0.5 / 0.25 = 2.
rcConfig MakeConfig(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells: at a cell size of 0.25, 64 cells cover 4 square units and 400 cover
  // 25.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = s.cellSize * 6;
  cfg.detailSampleMaxError = s.cellHeight;
  const Vector3 lo = geometry.BoundsMin(), hi = geometry.BoundsMax();
  // Room above the highest face for the agent's clearance, a little below the lowest.
  const float min[3] = {lo.x, lo.y - s.cellHeight * 2, lo.z};
  const float max[3] = {hi.x, hi.y + s.agentHeight, hi.z};
  rcVcopy(cfg.bmin, min);
  rcVcopy(cfg.bmax, max);
  // Needs the bounds and the cell size set above.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

std::vector<unsigned char> TriangleAreas(rcContext& ctx, const NavGeometry& geometry, float maxSlope) {
  const auto& tris = geometry.Triangles();
  const int triangleCount = static_cast<int>(tris.size() / 3);
  // Starts as unwalkable because rcMarkWalkableTriangles only sets the triangles that are flat
  // enough and leaves the rest as they are.
  std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, maxSlope, geometry.Vertices().data(), static_cast<int>(geometry.Vertices().size() / 3),
                          tris.data(), triangleCount, areas.data());
  // A gentle slope is not enough: a triangle the geometry does not offer as a candidate loses its
  // mark again.
  for (int i = 0; i < triangleCount; ++i)
    if (geometry.WalkableCandidates()[i] == 0) areas[i] = RC_NULL_AREA;
  return areas;
}

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// Both ranges scale with the radius: 0.5 gives 6 for neighbours and 15 for path shortcuts.
// Zero-initialising also selects filter 0 and avoidance setup 0, the ones ResetCrowd configures.
dtCrowdAgentParams Parameters(const CrowdAgentSettings& settings) {
  dtCrowdAgentParams params{};
  params.radius = settings.radius;
  params.height = settings.height;
  params.maxAcceleration = settings.acceleration;
  params.maxSpeed = settings.speed;
  // Neighbours and path shortcuts are looked for within a few body widths.
  params.collisionQueryRange = settings.radius * 12;
  params.pathOptimizationRange = settings.radius * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return params;
}

void Halt(dtCrowdAgent& agent) {
  dtVset(agent.vel, 0, 0, 0);
  dtVset(agent.nvel, 0, 0, 0);
  dtVset(agent.dvel, 0, 0, 0);
}

}  // namespace

DetourWorld::DetourWorld() : _filter(std::make_unique<dtQueryFilter>()) {}

// Returns null when any stage fails. Missing ground gives no warning, while a failed stage logs
// its name. Each stage reads the previous one's result, so their order is fixed.
std::unique_ptr<DetourWorld> DetourWorld::Bake(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
  if (!geometry.HasGround()) return nullptr;
  // Recast's own logging and timers are off; failures are reported through the lambda below.
  rcContext ctx(false);
  rcConfig cfg = MakeConfig(geometry, settings);
  auto fail = [](const char* step) {
    Debug::LogWarning(fmt::format("Navigation mesh not built: {} failed", step));
    return std::unique_ptr<DetourWorld>();
  };

  Freed<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the heightfield");
  const auto areas = TriangleAreas(ctx, geometry, cfg.walkableSlopeAngle);
  if (!rcRasterizeTriangles(&ctx, geometry.Vertices().data(), static_cast<int>(geometry.Vertices().size() / 3),
                            geometry.Triangles().data(), areas.data(), static_cast<int>(areas.size()), *solid,
                            cfg.walkableClimb))
    return fail("rasterising");
  // The filters need all spans in place. They keep low steps within the climb height walkable,
  // then clear ledges, then clear spans without enough headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Freed<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("the compact heightfield");
  // Boxes are rasterised as surfaces, not solids: the ground inside an
  // obstacle would stay walkable (and so would its roof) unless its whole
  // volume is cleared.
  for (const ObstacleFootprint& obstacle : geometry.Obstacles())
    rcMarkConvexPolyArea(&ctx, obstacle.outline.data(), static_cast<int>(obstacle.outline.size() / 3),
                         obstacle.minY - cfg.ch, obstacle.maxY + cfg.ch * 2, RC_NULL_AREA, *chf);
  // Runs after the obstacles are cleared, so the margin is kept around them as well as along the
  // outer edges.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding");
  // The regions are grown from this distance field, so it has to be built first.
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("the regions");

  Freed<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return fail("the contours");
  Freed<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return fail("the polygons");
  if (polys->npolys == 0) return fail("finding a walkable area");
  Freed<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return fail("the detail mesh");
  // Recast leaves the flags for the caller to fill; a polygon whose flags stay 0 is passed over by
  // both filters.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;

  // These parameters only point into the polygon and detail meshes, which must live until
  // dtCreateNavMeshData has packed them into its own buffer.
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // World units here, not the cell counts in cfg: 2.0 rather than 10 for the default height.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("packing the mesh");

  std::unique_ptr<DetourWorld> world(new DetourWorld());
  world->_mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds. After a failure it still
  // belongs to this function, which frees it.
  if (dtStatusFailed(world->_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("loading the mesh");
  }
  world->_query = dtAllocNavMeshQuery();
  if (dtStatusFailed(world->_query->init(world->_mesh, MaxNodesPerQuery))) return fail("the mesh query");
  world->_filter->setIncludeFlags(WalkableFlag);
  world->ResetCrowd(settings.initialCrowdCapacity, settings.maxAgentRadius);
  return world;
}

DetourWorld::~DetourWorld() {
  // The crowd and the query refer to the mesh, so the mesh goes last.
  dtFreeCrowd(_crowd);
  dtFreeNavMeshQuery(_query);
  dtFreeNavMesh(_mesh);
}

bool DetourWorld::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest, PolygonId& polygon) const {
  const float centre[3] = {point.x, point.y, point.z};
  const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  float found[3];
  polygon = 0;
  // Detour reports success even when the search box holds no polygon, so the reference is tested
  // too. The point is written only on a hit.
  if (dtStatusFailed(_query->findNearestPoly(centre, extents, _filter.get(), &polygon, found)) || polygon == 0) return false;
  nearest = ToVector(found);
  return true;
}

int DetourWorld::PolygonCount() const {
  // The mesh was loaded from one data block, so tile 0 is the whole of it. The cast selects the
  // const overload, the one Detour makes public.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(_mesh)->getTile(0);
  return tile != nullptr && tile->header != nullptr ? tile->header->polyCount : 0;
}

// Replaces the whole crowd, so agents have to be added again and earlier indices mean nothing
// afterwards.
void DetourWorld::ResetCrowd(int capacity, float maxAgentRadius) {
  dtFreeCrowd(_crowd);
  _crowd = dtAllocCrowd();
  _crowd->init(capacity, maxAgentRadius, _mesh);
  _crowd->getEditableFilter(0)->setIncludeFlags(WalkableFlag);
  // Medium-quality velocity sampling: a thousand agents stay affordable.
  dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
  // Five divisions on two rings make about ten velocity samples a pass, refined over two passes;
  // higher values cost time for each agent.
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  _crowd->setObstacleAvoidanceParams(0, &avoidance);
  _crowdCapacity = capacity;
}

void DetourWorld::StepCrowd(float deltaTime) { _crowd->update(deltaTime, nullptr); }

int DetourWorld::AddAgent(Vector3 position, const CrowdAgentSettings& settings) {
  const float at[3] = {position.x, position.y, position.z};
  const dtCrowdAgentParams params = Parameters(settings);
  // Detour returns -1 when no slot is free.
  return _crowd->addAgent(at, &params);
}

void DetourWorld::RemoveAgent(int agent) { _crowd->removeAgent(agent); }

void DetourWorld::UpdateAgent(int agent, const CrowdAgentSettings& settings) {
  // Rebuilds the full set, so the ranges derived from the radius change along with it.
  const dtCrowdAgentParams params = Parameters(settings);
  _crowd->updateAgentParameters(agent, &params);
}

void DetourWorld::RequestMoveTarget(int agent, PolygonId polygon, Vector3 point) {
  const float at[3] = {point.x, point.y, point.z};
  _crowd->requestMoveTarget(agent, polygon, at);
}

void DetourWorld::ResetMoveTarget(int agent) { _crowd->resetMoveTarget(agent); }

// Swaps the path target for a zero velocity, so the path state becomes Velocity while the agent
// stays in the crowd. Without Halt it would brake at its acceleration: from speed 3.5 at 8 it
// would slide about 3.5 * 3.5 / 16 = 0.77 further.
void DetourWorld::StopDead(int agent) {
  const float still[3] = {0, 0, 0};
  _crowd->requestMoveVelocity(agent, still);
  Halt(*_crowd->getEditableAgent(agent));
}

void DetourWorld::Hold(int agent, Vector3 position, PolygonId polygon) {
  dtCrowdAgent& held = *_crowd->getEditableAgent(agent);
  const float at[3] = {position.x, position.y, position.z};
  // The corridor and the position must be reset together, as the crowd moves the agent on from
  // both.
  held.corridor.reset(polygon, at);
  dtVcopy(held.npos, at);
  Halt(held);
}

Vector3 DetourWorld::AgentPosition(int agent) const { return ToVector(_crowd->getAgent(agent)->npos); }

Vector3 DetourWorld::AgentVelocity(int agent) const { return ToVector(_crowd->getAgent(agent)->vel); }

// A place only while the agent has a path target; after StopDead Detour keeps the requested
// velocity in this field.
Vector3 DetourWorld::AgentTarget(int agent) const { return ToVector(_crowd->getAgent(agent)->targetPos); }

PolygonId DetourWorld::AgentPolygon(int agent) const { return _crowd->getAgent(agent)->corridor.getFirstPoly(); }

// Detour's three stages of an unfinished search count as one pending state; an agent without a
// target falls to the default.
PathState DetourWorld::AgentPathState(int agent) const {
  switch (_crowd->getAgent(agent)->targetState) {
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      return PathState::Pending;
    case DT_CROWDAGENT_TARGET_VALID:
      return PathState::Valid;
    case DT_CROWDAGENT_TARGET_FAILED:
      return PathState::Failed;
    case DT_CROWDAGENT_TARGET_VELOCITY:
      return PathState::Velocity;
    default:
      return PathState::None;
  }
}

PathCorners DetourWorld::AgentCorners(int agent) const {
  const dtCrowdAgent& walker = *_crowd->getAgent(agent);
  PathCorners corners;
  corners.count = walker.ncorners;
  for (int i = 0; i < walker.ncorners; ++i) corners.points[static_cast<size_t>(i)] = ToVector(&walker.cornerVerts[i * 3]);
  // The count test comes first so that an empty list does not read the flag at index -1.
  corners.lastIsEnd = walker.ncorners > 0 && (walker.cornerFlags[walker.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  return corners;
}

}  // namespace Engine::NavigationBackend
