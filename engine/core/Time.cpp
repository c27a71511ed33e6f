/*
 * Gives static access to the time state of the current runtime. The getters each read one field,
 * and the time scale is the only value that can be written here.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

double Time::CurrentTime() { return Runtime::Current().TimeData().time; }
double Time::UnscaledTime() { return Runtime::Current().TimeData().unscaledTime; }
float Time::DeltaTime() { return Runtime::Current().TimeData().deltaTime; }
float Time::UnscaledDeltaTime() { return Runtime::Current().TimeData().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Runtime::Current().TimeData().fixedDeltaTime; }
float Time::TimeScale() { return Runtime::Current().TimeData().timeScale; }
// A negative scale is stored as 0, so -0.5 becomes 0. The deltaTime already held for this frame is
// not recomputed here.
void Time::SetTimeScale(float scale) { Runtime::Current().TimeData().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::FrameCount() { return Runtime::Current().TimeData().frameCount; }

}  // namespace Engine
