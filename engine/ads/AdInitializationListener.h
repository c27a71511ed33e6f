#pragma once
// Told once when the ad mediation SDK has finished initialising. If the
// listener is also an engine Object, a destroyed listener is not called.
#include <string>
#include <vector>

namespace Engine {

class AdInitializationListener {
 public:
  virtual ~AdInitializationListener() = default;
  // `errors` lists what went wrong, in the order found; empty when nothing did.
  virtual void OnInitializationFinished(const std::vector<std::string>& errors) = 0;
};

}  // namespace Engine
