// The places objects and components live in: aligned, apart, and used again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/ObjectStorage.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

TEST(ObjectStorageTest, PlacesOfEverySizeAreAlignedAndApart) {
  // The sizes lie at and just past 16 and 1024, with a tiny and a large one at the ends.
  for (std::size_t size : {1u, 16u, 17u, 200u, 1024u, 1025u, 5000u}) {
    std::vector<std::byte*> places;
    for (int i = 0; i < 40; ++i) {
      auto* place = static_cast<std::byte*>(ObjectStorage::Allocate(size));
      // Each place is filled to its last byte with its own index while the others are still held,
      // so an overlap leaves a wrong byte in one of them.
      std::memset(place, i, size);
      places.push_back(place);
    }
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(places[i]) % alignof(std::max_align_t), 0u) << size;
      EXPECT_TRUE(std::all_of(places[i], places[i] + size, [i](std::byte b) { return b == std::byte(i); }))
          << "size " << size << ": place " << i << " was written over by another";
    }
    // Release is given the same size the place was allocated with.
    for (std::byte* place : places) ObjectStorage::Release(place, size);
  }
}

class ObjectPlacesTest : public Testing::EngineFixture {};

TEST_F(ObjectPlacesTest, ObjectsMadeAfterOthersWereDestroyedTakeTheirPlaces) {
  if (!ObjectStorage::KeepsPlaces()) GTEST_SKIP() << "this build gives every object its own allocation";
  std::vector<GameObject*> made;
  auto makeAll = [&] {
    // Objects and their components go into one set of addresses, so both kinds must find their old
    // places again.
    std::set<const void*> places;
    for (int i = 0; i < 300; ++i) {
      GameObject* object = made.emplace_back(Make("churned"));
      places.insert(object);
      places.insert(object->AddComponent<Component>());
    }
    return places;
  };
  const std::set<const void*> before = makeAll();
  // The exchange empties the list before the second round, so no pointer to a destroyed object
  // stays in it. The step then carries out the destruction.
  for (GameObject* object : std::exchange(made, {})) runtime->Destroy(object);
  Step();
  const std::set<const void*> after = makeAll();
  // Both sets are sorted, as std::includes requires. The second round must use no address that the
  // first did not; which object gets which place does not matter.
  EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
}

}  // namespace
