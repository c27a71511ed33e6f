#pragma once
// Walks its object over the navigation mesh as one of the NavMesh's crowd:
// it keeps the object on the mesh, moves it towards its destination avoiding
// the other agents, and turns it the way it walks. Disabled or stopped, it
// leaves its object where it stands. An agent placed off the mesh snaps to
// the nearest point on it. Moving the object by hand places the agent there.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class NavMesh;
namespace NavigationBackend {
struct CrowdAgentSettings;
}

class NavMeshAgent : public Component {
 public:
  ~NavMeshAgent() override;

  // Heads for the point (its nearest place on the mesh). Asking again for
  // about the same point keeps the path already found; false if the point is
  // nowhere near the mesh. Without a mesh yet, the request waits for one.
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return _destination; }
  void ResetPath();

  // A stopped agent keeps its destination and walks on when resumed.
  bool IsStopped() const { return _isStopped; }
  void SetIsStopped(bool stopped);

  // Moves the agent (and its object) to the point on the mesh nearest `position`.
  bool Warp(Vector3 position);

  bool IsOnNavMesh() const { return _crowdIndex >= 0; }
  bool PathPending() const;
  bool HasPath() const { return _hasDestination && _pathFound; }
  // Along the path to the destination; infinite while the path is pending.
  float RemainingDistance() const;
  Vector3 Velocity() const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  float Acceleration() const { return _acceleration; }
  void SetAcceleration(float acceleration);
  float AngularSpeed() const { return _angularSpeed; }  // degrees a second
  void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  float StoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;

  // The NavMesh's side of the frame.
  void EnterCrowd(NavMesh& navMesh, int crowdIndex, Vector3 position);
  void LeaveCrowd() { _crowdIndex = -1; }
  void BeforeCrowdStep();
  void AfterCrowdStep(float deltaTime);

  bool RequestMove();
  NavigationBackend::CrowdAgentSettings CrowdSettings() const;
  void PushParameters();
  void WriteObjectPosition(Vector3 position);
  void TurnTowards(Vector3 velocity, float deltaTime);
  bool IsNearCurrentTarget(Vector3 target) const;
  void CheckArrival();

  float _speed = 3.5f;
  float _acceleration = 8.0f;
  float _angularSpeed = 120.0f;
  float _radius = 0.5f;
  float _height = 2.0f;
  float _stoppingDistance = 0.0f;

  Vector3 _destination;       // as asked
  Vector3 _requestedTarget;   // the ask that last made a request
  Vector3 _pathTarget;        // its nearest point on the mesh, where the crowd heads
  bool _hasDestination = false;
  bool _heading = false;  // the crowd has the request; if not, it waits for placement or resumption
  bool _pathFound = false;
  bool _arrived = false;
  bool _isStopped = false;

  NavMesh* _navMesh = nullptr;  // while enabled
  int _crowdIndex = -1;
  Vector3 _writtenPosition;     // where the agent last put its object
  Vector3 _pinnedPosition;      // a stopped agent's place, held through the crowd step
  unsigned int _pinnedPolygon = 0;
};

}  // namespace Engine
