#pragma once
// The result texts that ad reports carry.
struct AdsPrefs {
  static constexpr const char* Watched = "watched";
  static constexpr const char* Closed = "closed";
  static constexpr const char* Success = "success";
  static constexpr const char* NotAvailable = "not_available";
};
