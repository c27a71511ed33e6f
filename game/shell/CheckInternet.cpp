/*
 * Stores a probe's answer at a fixed interval; the default probe walks the system's interface list
 * and stops at the first usable address.
 */
#include "game/shell/CheckInternet.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

bool IsRoutable(const sockaddr* address) {
  // getifaddrs may list an interface without an address, which leaves this pointer null.
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(ipv4->sin_addr.s_addr) >> 24) != 127;
  }
  if (address->sa_family == AF_INET6) {
    const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LOOPBACK(&ipv6->sin6_addr) && !IN6_IS_ADDR_LINKLOCAL(&ipv6->sin6_addr);
  }
  return false;
}

}  // namespace

bool CheckInternet::DeviceHasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool online = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !online; entry = entry->ifa_next) {
    const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    online = up && IsRoutable(entry->ifa_addr);
  }
  // The list belongs to the caller, so the loop ends through its condition instead of returning
  // early, and this line is reached.
  freeifaddrs(interfaces);
  return online;
}

void CheckInternet::Start() { StartRoutine(CheckRoutine()); }

Engine::Routine CheckInternet::CheckRoutine() {
  const Engine::WaitRealtime period(CheckTime);
  while (Enabled()) {
    _isInternetEnabled = probe();
    co_await period;
  }
}
