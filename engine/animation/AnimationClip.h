#pragma once
// A procedural clip: keyframed local positions and rotations of a model's
// child transforms, addressed by path from the animator's object
// ("Arm/Sword"), over normalised time 0..1. Sampling it poses those children,
// so whatever hangs on them (a weapon's trigger collider) really moves.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

struct ClipKey {
  float time = 0;  // normalised, 0..1
  Vector3 value;
};

enum class KeyInterpolation { Linear, Smooth };

struct ClipTrack {
  std::string path;
  std::vector<ClipKey> localPosition;     // empty: the position is not animated
  std::vector<ClipKey> localEulerAngles;  // degrees; empty: the rotation is not animated
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

struct LocalPose {
  Vector3 position;
  Quaternion rotation;

  static LocalPose Blend(const LocalPose& from, const LocalPose& to, float weight);
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::vector<ClipTrack> tracks);

  const std::vector<ClipTrack>& Tracks() const { return _tracks; }
  const ClipTrack* FindTrack(std::string_view path) const;
  // The pose of one of this clip's tracks at a normalised time; channels it
  // leaves out keep `rest`.
  LocalPose Sample(const ClipTrack& track, float normalizedTime, const LocalPose& rest) const;

 private:
  std::vector<ClipTrack> _tracks;
  // Each track's rotation keys as quaternions, made once: a pose is sampled
  // every frame of every animator.
  std::vector<std::vector<Quaternion>> _keyRotations;
};

}  // namespace Engine
