// Handles, the kept active-in-hierarchy flag and the kept search order of a
// component list: each must answer exactly what walking the scenes would.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// A component with a kept list of its own: each Tracked holds one entry of the list that KeptOrder
// reads back. Listing() and the entry are private, and the friend declaration gives
// Listed<Tracked> access to them.
class Tracked : public Component {
 private:
  friend class Listed<Tracked>;
  Listed<Tracked>& Listing() { return _listing; }
  // The entry is built around a reference to its own component, so the two share one lifetime.
  Listed<Tracked> _listing{*this};
};

// These classes overlap on purpose: a Knob is also a Round, a Shape and a Component, so a lookup
// by any of these classes may match it.
class Shape : public Component {};
class Round : public Shape {};
// Not a Component at all. A lookup by this type has to get from a Component pointer to a separate
// base of Knob, which lies at another address inside the object.
class Clickable {
 public:
  virtual ~Clickable() = default;
};
class Knob : public Round, public Clickable {};

class ObjectModelTest : public Testing::EngineFixture {
 protected:
  // What the kept list gives a search, next to what the search itself finds.
  std::vector<Tracked*> KeptOrder() {
    // The kept list may also hold components that a search passes over, such as those on inactive
    // objects. They are filtered out here without touching the order of the rest, so the result
    // can be compared with a search directly.
    std::vector<Tracked*> found;
    for (Tracked* tracked : runtime->Service<ComponentList<Tracked>>().InSearchOrder())
      if (runtime->IsFoundBySearch(*tracked)) found.push_back(tracked);
    return found;
  }

  // A root, a middle below it and a leaf below that, and another object
  // beside them, for a table of changes made to them.
  struct Branch {
    // Plain pointers, good only until DestroyBranch has run its step.
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;
  };
  using BranchChange = std::function<void(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other)>;
  // The other object is made last and without a parent, so it starts as a second root that no
  // change to the branch reaches.
  Branch MakeBranch() {
    GameObject* root = Make("root");
    GameObject* middle = Make("middle", &root->transform());
    return {root, middle, Make("leaf", &middle->transform()), Make("other")};
  }
  static void Apply(const BranchChange& change, const Branch& branch) {
    change(*branch.root, *branch.middle, *branch.leaf, *branch.other);
  }
  // Everything the change may have moved anywhere, gone by the next case.
  void DestroyBranch(const Branch& branch) {
    // A change may have moved an object under another root or made it a root itself, so each one
    // is destroyed through the root it has now. An unchanged branch hands the same root to Destroy
    // three times. The pointers can still be read in this loop because the objects go only in the
    // step that follows.
    for (GameObject* object : {branch.root, branch.middle, branch.leaf, branch.other})
      runtime->Destroy(&object->transform().Root()->gameObject());
    Step();
  }
  void ExpectSearchOrder(const std::string& step) {
    // Whole vectors are compared, so a missing component, an extra one and a swapped pair all
    // fail. The step text names the change that broke the order.
    EXPECT_EQ(KeptOrder(), runtime->FindObjectsOfType<Tracked>()) << step;
  }
};

TEST_F(ObjectModelTest, AHandleToADestroyedObjectStaysEmptyWhenANewObjectTakesItsPlace) {
  // The handle is taken while the object lives. It must turn empty once the step has carried out
  // the destruction.
  Ref<GameObject> gone(Make("gone"));
  runtime->Destroy(gone.Get());
  Step();
  ASSERT_FALSE(gone);
  std::vector<Ref<GameObject>> successors;
  // Sixteen new objects give the freed place a good chance of being taken again. A handle that
  // went by the address alone would then seem alive and point to a stranger.
  for (int i = 0; i < 16; ++i) successors.emplace_back(Make("successor"));
  EXPECT_FALSE(gone);
  EXPECT_EQ(gone, nullptr);
  for (const auto& successor : successors) EXPECT_TRUE(successor);
}

TEST_F(ObjectModelTest, LookupsFindEachKindThroughItsClassItsBasesAndItsInterfacesTimeAfterTime) {
  GameObject* object = Make();
  auto* tracked = object->AddComponent<Tracked>();
  auto* round = object->AddComponent<Round>();
  auto* knob = object->AddComponent<Knob>();
  for (int pass = 0; pass < 3; ++pass) {  // the later passes answer from what the first learnt
    EXPECT_EQ(object->GetComponent<Tracked>(), tracked);
    // Both round and knob are Shapes; the one added first is the answer.
    EXPECT_EQ(object->GetComponent<Shape>(), round);
    EXPECT_EQ(object->GetComponent<Round>(), round);
    EXPECT_EQ(object->GetComponent<Knob>(), knob);
    EXPECT_EQ(object->GetComponent<Clickable>(), knob);
    // All matches come back in the order they were added, the derived classes included.
    EXPECT_EQ(object->GetComponents<Shape>(), (std::vector<Shape*>{round, knob}));
    // A fresh object without these components must give null in each pass, whatever earlier
    // lookups on the other object have found.
    EXPECT_EQ(Make()->GetComponent<Shape>(), nullptr);
  }
}

TEST_F(ObjectModelTest, ActiveInHierarchyFollowsEveryChangeAboveAnObject) {
  struct Case {
    const char* name;
    BranchChange change;
    // The expected flag of the leaf alone; the loop checks all four objects against their parents
    // as well.
    bool leafActive;
  };
  const std::vector<Case> cases{
      {"root switched off", [](auto& root, auto&, auto&, auto&) { root.SetActive(false); }, false},
      {"root switched off and on", [](auto& root, auto&, auto&, auto&) { root.SetActive(false); root.SetActive(true); },
       true},
      {"on again above a middle that is off",
       [](auto& root, auto& middle, auto&, auto&) {
         // The middle's own switch stays off while the root goes off and on, so the root coming
         // back must not wake the leaf.
         middle.SetActive(false);
         root.SetActive(false);
         root.SetActive(true);
       },
       false},
      {"moved under an inactive object",
       [](auto&, auto&, auto& leaf, auto& other) {
         // The leaf's own switch is not touched here: the new parent alone makes it inactive, so a
         // change of parent has to renew the kept flag.
         other.SetActive(false);
         leaf.transform().SetParent(&other.transform());
       },
       false},
      {"branch moved out of an inactive root",
       [](auto& root, auto& middle, auto&, auto&) {
         // Once the middle is a root itself, nothing above the leaf is off any more, and the kept
         // flag must turn back on without a SetActive call on the leaf or the middle.
         root.SetActive(false);
         middle.transform().SetParent(nullptr);
       },
       true},
      {"leaf switched off itself, root on again",
       [](auto& root, auto&, auto& leaf, auto&) {
         // The leaf's own switch must outlast the changes above it.
         leaf.SetActive(false);
         root.SetActive(false);
         root.SetActive(true);
       },
       false},
  };
  for (const Case& c : cases) {
    const Branch branch = MakeBranch();
    Apply(c.change, branch);
    EXPECT_EQ(branch.leaf->ActiveInHierarchy(), c.leafActive) << c.name;
    // Every object of the case agrees with a walk up its parents.
    for (GameObject* object : {branch.root, branch.middle, branch.leaf, branch.other}) {
      // The slow answer: an object is active when it and all its parents are switched on. With the
      // middle off and the root on again, the leaf walks true, false, true and ends up false.
      bool walked = true;
      for (const Transform* t = &object->transform(); t != nullptr; t = t->Parent())
        walked = walked && t->gameObject().ActiveSelf();
      EXPECT_EQ(object->ActiveInHierarchy(), walked) << c.name << ": " << object->Name();
    }
    DestroyBranch(branch);
  }
}

// Physics sets again only what moved, by this version: it must grow with
// every change that reaches a transform and stay with a value written back.
TEST_F(ObjectModelTest, ThePlacementVersionGrowsExactlyWhenThePlacementMayHaveChanged) {
  struct Case {
    const char* name;
    BranchChange change;
    // Whether the version must differ after the change. By how much it grows is left open.
    bool leafMoves;
  };
  // The first four changes reach the leaf through an object above it and must raise its version.
  // The last three write back what was already there or touch an unrelated object, and must leave
  // it alone.
  const std::vector<Case> cases{
      {"root moved", [](auto& root, auto&, auto&, auto&) { root.transform().SetPosition({1, 0, 0}); }, true},
      {"middle turned", [](auto&, auto& middle, auto&, auto&) { middle.transform().SetEulerAngles({0, 30, 0}); },
       true},
      {"root scaled", [](auto& root, auto&, auto&, auto&) { root.transform().SetLocalScale({2, 2, 2}); }, true},
      {"middle moved under another object",
       [](auto&, auto& middle, auto&, auto& other) { middle.transform().SetParent(&other.transform()); }, true},
      {"root given its own position",
       [](auto& root, auto&, auto&, auto&) { root.transform().SetPosition(root.transform().Position()); }, false},
      {"leaf given its own rotation and scale",
       [](auto&, auto&, auto& leaf, auto&) {
         leaf.transform().SetLocalRotation(leaf.transform().LocalRotation());
         leaf.transform().SetLocalScale(leaf.transform().LocalScale());
       },
       false},
      {"another object moved", [](auto&, auto&, auto&, auto& other) { other.transform().SetPosition({0, 5, 0}); },
       false},
  };
  for (const Case& c : cases) {
    const Branch branch = MakeBranch();
    Transform& leaf = branch.leaf->transform();
    // The offset makes changes above the leaf visible in its place: scaling the root by 2 carries
    // it from z 2 to z 4, and turning the middle swings it sideways. At the middle's origin
    // neither would move it.
    leaf.SetLocalPosition({0, 0, 2});
    // Read, as physics reads it before it keeps the version.
    const Vector3 position = leaf.Position();
    const Quaternion rotation = leaf.Rotation();
    const std::uint64_t version = leaf.PlacementVersion();
    Apply(c.change, branch);
    EXPECT_EQ(leaf.PlacementVersion() != version, c.leafMoves) << c.name;
    // An unchanged version is a promise that the placement kept before is still right, so both
    // parts are compared with what was read earlier.
    if (!c.leafMoves) {
      EXPECT_EQ(leaf.Position(), position) << c.name;
      EXPECT_EQ(leaf.Rotation(), rotation) << c.name;
    }
    DestroyBranch(branch);
  }
}

TEST_F(ObjectModelTest, AKeptListMeetsItsComponentsInTheOrderOfASearch) {
  GameObject* first = Make("first");
  GameObject* second = Make("second");
  GameObject* third = Make("third");
  GameObject* child = Make("child", &first->transform());
  // The components are added in the order child, third, second, first, so a list that merely kept
  // the order of adding would fail the first check.
  child->AddComponent<Tracked>();
  third->AddComponent<Tracked>();
  second->AddComponent<Tracked>();
  first->AddComponent<Tracked>();
  ExpectSearchOrder("made in another order than the hierarchy's");
  GameObject* late = Make("late child", &first->transform());
  late->AddComponent<Tracked>();
  ExpectSearchOrder("a newcomer under the first root");
  // The late child now comes before this one, although no component was added or removed.
  child->transform().SetAsLastSibling();
  ExpectSearchOrder("a child moved behind its sibling");
  // The second object leaves the roots and becomes a grandchild of the first, so its component has
  // to change places in the list with it.
  second->transform().SetParent(&late->transform());
  ExpectSearchOrder("a root moved under a child");
  runtime->DontDestroyOnLoad(third);
  ExpectSearchOrder("the last root kept across scenes");
  child->SetActive(false);
  ExpectSearchOrder("a child switched off");
  // The second object sits below the late child by now and goes with it. The destruction is still
  // pending at the next check, where list and search must already agree.
  runtime->Destroy(late);
  ExpectSearchOrder("a child being destroyed");
  Step();
  ExpectSearchOrder("after the frame");
  // The result is also spelled out, so that list and search cannot agree on a wrong answer. The
  // child is off, the late child and the second object are gone, and the third comes first because
  // it was moved to the objects kept across scenes.
  EXPECT_EQ(KeptOrder(), (std::vector<Tracked*>{third->GetComponent<Tracked>(), first->GetComponent<Tracked>()}));
}

}  // namespace
