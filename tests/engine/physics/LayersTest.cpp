/*
 * Checks the table that links layer names to numbers, and the bit masks made from them. Names are
 * set through static calls that last beyond one test, so the ones made here carry a prefix of
 * their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace Engine;

TEST(LayersTest, BuiltInLayersHaveTheirNumbers) {
  const std::pair<const char*, int> builtIn[] = {
      {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
  for (const auto& [name, layer] : builtIn) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  // An unnamed layer and a number past the table both give an empty name, not an error.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayersTest, ContentNamesFurtherLayers) {
  Layers::SetName(8, "LayersTestCell");
  Layers::SetName(31, "LayersTestTop");
  EXPECT_EQ(LayerMask::NameToLayer("LayersTestCell"), 8);
  // Layer 31 takes the sign bit, so the mask is put together unsigned and cast to int at the end.
  EXPECT_EQ(LayerMask::GetMask({"LayersTestCell", "UI", "LayersTestTop"}),
            static_cast<int>((1u << 8) | (1u << 5) | (1u << 31)));
}

TEST(LayersTest, UnknownNamesAddNothing) {
  EXPECT_EQ(LayerMask::NameToLayer("LayersTestNoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // The unknown name's -1 must not become a shift; only Water's bit, 16, remains.
  EXPECT_EQ(LayerMask::GetMask({"LayersTestNoSuchLayer", "Water"}), 1 << 4);
}

TEST(LayersTest, LayerNumbersOutsideTheTableAreRefused) {
  EXPECT_THROW(Layers::SetName(32, "x"), ArgumentOutOfRangeException);
  EXPECT_THROW(Layers::SetName(-1, "x"), ArgumentOutOfRangeException);
}

TEST(LayersTest, DefaultRaycastLayersLeaveOutIgnoreRaycastOnly) {
  for (int layer = 0; layer < Layers::Count; ++layer)
    EXPECT_EQ(LayerMask::Contains(Physics::DefaultRaycastLayers, layer), layer != Layers::IgnoreRaycast) << layer;
  EXPECT_TRUE(LayerMask::Contains(Physics::AllLayers, 31));
}
