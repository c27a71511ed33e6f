/*
 * Runs behaviour trees whose tasks exchange values through named variables, and checks what the
 * tasks saw, what the tree reports and what is logged. Task types are registered by name, a
 * description refers to them by that name, and the tree makes the tasks when it first runs, which
 * is why mistakes in a description appear only after a step. Fields declared by a task are either
 * bound to a variable of the tree or given a value of their own.
 */
#include <gmock/gmock.h>

#include "engine/core/Debug.h"
#include "tests/engine/behaviour/TreeFixture.h"

using namespace Engine::Behaviour;  // NOLINT(google-build-using-namespace)
using Engine::Vector3;
using ::testing::ElementsAre;

namespace Testing {
namespace {

// Writes a point into its shared field each tick, one metre further along x.
class PointWriter : public Action {
 public:
  // The string is the name that descriptions use in Bind and Set, so renaming it breaks them.
  PointWriter() { DeclareField("_out", _out); }
  TaskStatus OnUpdate() override {
    // Reads before it writes, so repeated ticks add up only if the value is kept in the shared
    // variable.
    _out.SetValue(_out.Value() + Vector3{1, 0, 0});
    return TaskStatus::Success;
  }

 private:
  SharedField<Vector3> _out;
};

// Remembers the point it read from its shared field.
class PointReader : public Action {
 public:
  // Static because the tree makes its tasks itself and the tests hold no pointer to them. It
  // outlives each tree and has to be cleared in SetUp.
  inline static std::vector<Vector3> seen;
  PointReader() { DeclareField("_in", _in); }
  TaskStatus OnUpdate() override {
    seen.push_back(_in.Value());
    return TaskStatus::Success;
  }

 private:
  SharedField<Vector3> _in;
};

// Succeeds while its target is there.
class HasTarget : public Conditional {
 public:
  HasTarget() {
    DeclareField("_target", _target);
    DeclareField("_range", _range);
  }
  TaskStatus OnUpdate() override { return _target.Value() ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  SharedField<Engine::Ref<Engine::GameObject>> _target;
  SharedField<float> _range;
};

class BehaviorTreeTest : public TreeFixture {
 protected:
  void SetUp() override {
    // The base setup comes first: the registry is a service of the runtime.
    TreeFixture::SetUp();
    registry().Register<PointWriter>("PointWriter");
    registry().Register<PointReader>("PointReader");
    registry().Register<HasTarget>("HasTarget");
    PointReader::seen.clear();
  }
};

TEST_F(BehaviorTreeTest, TasksBoundToOneVariableShareIt) {
  auto* tree = MakeTree(Nodes::Sequence({Nodes::Run("PointWriter").Bind("_out", "point"),
                                         Nodes::Run("PointReader").Bind("_in", "point"),
                                         Nodes::Run("PointWriter").Bind("_out", "point"),
                                         Nodes::Run("PointReader").Bind("_in", "point")}),
                        true, {{"point", Vector3{10, 0, 0}}});
  // The sequence completes in each frame and restarts in the next. Starting at x = 10, the first
  // frame writes 11 and 12, the second 13 and 14, each write being read by the task after it.
  Step(2);

  EXPECT_THAT(PointReader::seen, ElementsAre(Vector3{11, 0, 0}, Vector3{12, 0, 0}, Vector3{13, 0, 0}, Vector3{14, 0, 0}));
  EXPECT_EQ(tree->GetVariable<Vector3>("point")->Value(), (Vector3{14, 0, 0}));
}

TEST_F(BehaviorTreeTest, AnUnboundFieldKeepsItsOwnValue) {
  MakeTree(Nodes::Sequence({Nodes::Run("PointWriter").Bind("_out", "point"),
                            Nodes::Run("PointReader").Set("_in", Vector3{0, 5, 0})}),
           true, {{"point", Vector3{}}});
  Step();
  // The writer has changed the variable to (1, 0, 0), yet the reader, which was never bound to it,
  // still sees its own (0, 5, 0).
  EXPECT_THAT(PointReader::seen, ElementsAre(Vector3{0, 5, 0}));
}

TEST_F(BehaviorTreeTest, AnObjectVariableReadsEmptyOnceItsObjectIsDestroyed) {
  auto* tree = MakeTree(Nodes::Run("HasTarget").Bind("_target", "_enemyTransform").Set("_range", 3.0f), true,
                        {{"_enemyTransform", Engine::Ref<Engine::GameObject>()}});
  Engine::GameObject* enemy = Make("Enemy");
  // The variable holds a reference that empties itself when the object is destroyed, so no one has
  // to reset it.
  tree->GetVariable<Engine::Ref<Engine::GameObject>>("_enemyTransform")->SetValue(enemy);
  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Success);

  runtime->Destroy(enemy);
  Step();  // the object goes at the end of this frame
  Step();
  EXPECT_EQ(tree->LastStatus(), TaskStatus::Failure);
  EXPECT_FALSE(tree->GetVariable<Engine::Ref<Engine::GameObject>>("_enemyTransform")->Value());
}

TEST_F(BehaviorTreeTest, DisablingEndsTheRunningBranchAndEnablingStartsOverFromTheRoot) {
  auto* tree = MakeTree(Nodes::Sequence({Scripted("A", {S}), Scripted("B", {R})}));
  Step(3);
  // Drops the entries of the first frames, so that the next check sees only what disabling causes.
  TakeJournal();

  tree->SetEnabled(false);
  // Only B gets an end: A had already ended when it succeeded.
  EXPECT_THAT(TakeJournal(), ElementsAre("B:end"));
  Step(5);  // a disabled tree does not tick
  EXPECT_THAT(TakeJournal(), ElementsAre());

  tree->SetEnabled(true);
  Step();
  // The journal shows no awake entries, so the same tasks are used again; only their run starts
  // afresh from A.
  EXPECT_THAT(TakeJournal(), ElementsAre("A:start", "A:tick", "A:end", "B:start", "B:tick"));
}

TEST_F(BehaviorTreeTest, ATreeTicksOnceAFrame) {
  // The task never finishes, so the count of ticks is not affected by restarts.
  MakeTree(Scripted("A", {R}));
  Step(4);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:tick"), 4);
}

TEST_F(BehaviorTreeTest, VariablesExistBeforeTheFirstTick) {
  auto* tree = MakeTree(Scripted("A", {R}), true, {{"_range", 4.5f}});
  // No step has been made yet: the variables are there as soon as the description is set.
  ASSERT_NE(tree->GetVariable<float>("_range"), nullptr);
  EXPECT_EQ(tree->GetVariable<float>("_range")->Value(), 4.5f);
  EXPECT_EQ(tree->GetVariable<Vector3>("_range"), nullptr);  // another kind
  EXPECT_EQ(tree->GetVariable("missing"), nullptr);
  EXPECT_TRUE(journal.empty());  // tasks are made when the tree first runs
}

struct BrokenCase {
  const char* name;
  NodeDescription root;
  // Text that has to turn up in the log.
  const char* message;
};

class BrokenTreeTest : public BehaviorTreeTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTreeTest, AWrongDescriptionIsReportedOnceAndTheTreeStaysIdle) {
  Engine::LogCapture log;
  auto* tree = MakeTree(GetParam().root, true, {{"point", Vector3{}}});
  Step(3);
  // Three frames are stepped and the message must appear once, so the failed tree must not be
  // built and reported anew each frame.
  EXPECT_EQ(log.Count(GetParam().message), 1u) << ::testing::PrintToString(log.Lines());
  // No status at all, rather than Failure: the root was never ticked.
  EXPECT_FALSE(tree->LastStatus().has_value());
}

// Each case has a single mistake, so just one message can be expected. Every tree gets a variable
// named point that holds a Vector3, which lets the binding cases name a variable that exists but
// is of the wrong kind. The decorator is written as a bare description because the Inverter helper
// takes a child.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BrokenTreeTest,
    ::testing::Values(BrokenCase{"UnknownTaskType", Nodes::Run("Dance"), "Unknown task type 'Dance'"},
                      BrokenCase{"UnknownVariable", Nodes::Run("PointReader").Bind("_in", "elsewhere"),
                                 "The tree has no variable 'elsewhere'"},
                      BrokenCase{"UnknownField", Nodes::Run("PointReader").Bind("_out", "point"),
                                 "The task 'PointReader' has no shared field '_out'"},
                      BrokenCase{"VariableOfAnotherKind", Nodes::Run("HasTarget").Bind("_target", "point"),
                                 "The variable 'point' holds another kind of value"},
                      BrokenCase{"ValueOfAnotherKind", Nodes::Run("HasTarget").Set("_range", Vector3{}),
                                 "The value is of another kind than the field"},
                      BrokenCase{"DecoratorWithoutChild", NodeDescription{NodeKind::Inverter},
                                 "A decorator needs exactly one child"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BehaviorTreeTest, ConfiguringATaskAsAnotherTypeIsAnError) {
  Engine::LogCapture log;
  MakeTree(Nodes::Run("PointReader").Configure<HasTarget>([](HasTarget&) {}));
  // The mismatch is found when the task is made, at the first run, not when the tree is described.
  Step();
  EXPECT_TRUE(log.Contains("The task 'PointReader' is not of the configured type"));
}

}  // namespace
}  // namespace Testing
