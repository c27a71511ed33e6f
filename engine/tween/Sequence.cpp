/*
 * Forwards each building call to the SequenceCore behind the handle. The calls return the handle
 * itself, so they can be chained, and their order matters because Append and Join depend on what
 * was placed before.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence Sequence::Create() {
  Sequence sequence;
  // Must be owned by a shared_ptr, since SequenceCore::Place calls shared_from_this.
  sequence._core = std::make_shared<SequenceCore>();
  Runtime::Current().Service<TweenManager>().Add(sequence._core);
  return sequence;
}

// The cast is not checked at run time; it relies on Create having stored a SequenceCore.
SequenceCore& Sequence::Timeline() const { return static_cast<SequenceCore&>(Checked()); }

Sequence& Sequence::Append(const Tween& tween) {
  Timeline().Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  Timeline().Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  Timeline().Insert(atSeconds, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Timeline().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Timeline().AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  Timeline().InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace Engine
