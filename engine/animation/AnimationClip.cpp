/*
 * Turns keyframed tracks into poses at a normalised time. Construction sorts the keys and converts
 * the Euler rotations to quaternions; sampling then finds the two keys around the time and
 * interpolates between them. The quaternions are matched to tracks and keys by index, so both
 * lists must keep the order the constructor gave them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {
// Keys are sorted by time; before the first and after the last the end keys hold.
struct KeySpan {
  const ClipKey* from;
  const ClipKey* to;
  float weight;
};

KeySpan FindSpan(const std::vector<ClipKey>& keys, float t, KeyInterpolation interpolation) {
  if (t <= keys.front().time) return {&keys.front(), &keys.front(), 0};
  if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0};
  // The end checks above leave t strictly between the first and last key times, so both this key
  // and the one before it exist.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float value, const ClipKey& key) { return value < key.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  float weight = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
  if (interpolation == KeyInterpolation::Smooth) weight = weight * weight * (3 - 2 * weight);
  return {&a, &b, weight};
}
}  // namespace

LocalPose LocalPose::Blend(const LocalPose& from, const LocalPose& to, float weight) {
  return {Vector3::Lerp(from.position, to.position, weight), Quaternion::Slerp(from.rotation, to.rotation, weight)};
}

AnimationClip::AnimationClip(std::vector<ClipTrack> tracks) : _tracks(std::move(tracks)) {
  auto byTime = [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; };
  for (ClipTrack& track : _tracks) {
    std::stable_sort(track.localPosition.begin(), track.localPosition.end(), byTime);
    std::stable_sort(track.localEulerAngles.begin(), track.localEulerAngles.end(), byTime);
    // One entry per track, even without rotation keys, and filled after the sort so that the
    // indices agree.
    std::vector<Quaternion>& rotations = _keyRotations.emplace_back();
    for (const ClipKey& key : track.localEulerAngles) rotations.push_back(Quaternion::Euler(key.value));
  }
}

const ClipTrack* AnimationClip::FindTrack(std::string_view path) const {
  auto found = std::find_if(_tracks.begin(), _tracks.end(), [&](const ClipTrack& t) { return t.path == path; });
  return found != _tracks.end() ? &*found : nullptr;
}

LocalPose AnimationClip::Sample(const ClipTrack& track, float normalizedTime, const LocalPose& rest) const {
  LocalPose pose = rest;
  const float t = Mathf::Clamp01(normalizedTime);
  if (!track.localPosition.empty()) {
    const KeySpan span = FindSpan(track.localPosition, t, track.interpolation);
    pose.position = Vector3::Lerp(span.from->value, span.to->value, span.weight);
  }
  if (!track.localEulerAngles.empty()) {
    // Slerp between neighbouring keys: keep each step between keys below 180 degrees.
    const KeySpan span = FindSpan(track.localEulerAngles, t, track.interpolation);
    const std::vector<ClipKey>& keys = track.localEulerAngles;
    // The index comes from the track's address, so the track must be an element of this clip's own
    // list, not a copy.
    const std::vector<Quaternion>& rotations = _keyRotations[static_cast<size_t>(&track - _tracks.data())];
    pose.rotation = Quaternion::Slerp(rotations[static_cast<size_t>(span.from - keys.data())],
                                      rotations[static_cast<size_t>(span.to - keys.data())], span.weight);
  }
  return pose;
}

}  // namespace Engine
