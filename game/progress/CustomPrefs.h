#pragma once
// Boolean flags in the settings store, kept as integers: 101 for true, 0 for false.
#include <string>

class CustomPrefs {
 public:
  static inline const int IntIfTrueValue = 101;
  static inline const int IntIfFalseValue = 0;

  static void SetBool(const std::string& key, bool value);
  // Any stored integer other than 101 reads as false, and so does an absent key.
  static bool GetBool(const std::string& key);
};
