/*
 * Checks how each kind of node combines the results of its children, using scripted tasks that
 * return a fixed list of results. One group of tests reads the journal to see the order of awake,
 * start, tick and end; a table compares the root's status after each step. One step ticks the root
 * once, so an expected list has one entry per frame.
 */
#include <gmock/gmock.h>

#include "tests/engine/behaviour/TreeFixture.h"

using namespace Engine::Behaviour::Nodes;  // NOLINT(google-build-using-namespace)
using ::testing::ElementsAre;

namespace Testing {
namespace {

class NodeResultsTest : public TreeFixture {};

TEST_F(NodeResultsTest, ASequenceRunsItsTasksInOrderAndResumesTheRunningOne) {
  auto* tree = MakeTree(Sequence({Scripted("A", {S}), Scripted("B", {R, S}), Scripted("C", {S})}));

  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A:awake", "B:awake", "C:awake", "A:start", "A:tick", "A:end", "B:start",
                                         "B:tick"));
  // B is still running, so the sequence stops here for this frame and C has only been created.
  EXPECT_EQ(tree->LastStatus(), R);

  Step();
  // B is ticked again without a second start, and A is not visited.
  EXPECT_THAT(TakeJournal(), ElementsAre("B:tick", "B:end", "C:start", "C:tick", "C:end"));
  EXPECT_EQ(tree->LastStatus(), S);

  Step();  // done, so it starts over; creation hooks do not run again
  // B now finishes in a single tick because its script has run out and stays at its last result.
  EXPECT_THAT(TakeJournal(), ElementsAre("A:start", "A:tick", "A:end", "B:start", "B:tick", "B:end", "C:start",
                                         "C:tick", "C:end"));
}

struct ResultCase {
  const char* name;
  // A function rather than a finished tree: the table is built before any fixture exists, and
  // scripted tasks need the fixture's journal.
  std::function<Engine::Behaviour::NodeDescription(TreeFixture&)> tree;
  std::vector<TaskStatus> perTick;
};

class NodeResultTableTest : public NodeResultsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(NodeResultTableTest, RootResultsTickByTick) {
  // Restarting is off, so a completed root keeps its status for the remaining steps.
  auto* tree = MakeTree(GetParam().tree(*this), false);
  std::vector<TaskStatus> seen;
  for (size_t i = 0; i < GetParam().perTick.size(); ++i) {
    Step();
    // Reading the status is valid only after a step, since the tree has none before its first
    // tick.
    seen.push_back(*tree->LastStatus());
  }
  EXPECT_EQ(seen, GetParam().perTick);
}

// Wraps an expression in a lambda that receives the fixture as f. Commas in the body must stay
// inside parentheses, or the preprocessor would split it into several arguments.
#define TREE(body) [](TreeFixture & f) { return body; }
// A repeater makes one pass per tick, so three passes of a task that succeeds at once give R, R,
// S. The count of -1 sets no limit: there the second result, a failure, ends it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NodeResultTableTest,
    ::testing::Values(
        ResultCase{"SequenceFailsAtTheFirstFailure",
                   TREE(Sequence({f.Scripted("A", {S}), f.Scripted("B", {R, F}), f.Scripted("C", {S})})), {R, F}},
        ResultCase{"SelectorSucceedsWithTheFirstSuccess", TREE(Selector({f.Scripted("A", {F}), f.Scripted("B", {R, S})})),
                   {R, S}},
        ResultCase{"SelectorFailsWhenAllFail", TREE(Selector({f.Scripted("A", {F}), f.Scripted("B", {F})})), {F}},
        ResultCase{"ParallelSucceedsWhenAllHave", TREE(Parallel({f.Scripted("A", {S}), f.Scripted("B", {R, R, S})})),
                   {R, R, S}},
        ResultCase{"ParallelFailsAtAnyFailure", TREE(Parallel({f.Scripted("A", {R}), f.Scripted("B", {R, F})})), {R, F}},
        ResultCase{"InverterSwapsSuccessAndFailure", TREE(Inverter(f.Scripted("A", {R, S}))), {R, F}},
        ResultCase{"InverterTurnsFailureIntoSuccess", TREE(Inverter(f.Scripted("A", {F}))), {S}},
        ResultCase{"RepeaterRunsItsChildCountTimes", TREE(Repeater(f.Scripted("A", {S}), 3)), {R, R, S}},
        ResultCase{"RepeaterIgnoresFailuresUnlessAsked", TREE(Repeater(f.Scripted("A", {F}), 2)), {R, S}},
        ResultCase{"RepeaterEndsOnFailureWhenAsked", TREE(Repeater(f.Scripted("A", {S, F}), -1, true)), {R, F}},
        ResultCase{"UntilFailureSucceedsWhenItsChildFails", TREE(UntilFailure(f.Scripted("A", {S, R, S, F}))),
                   {R, R, R, S}},
        ResultCase{"ARestingTreeKeepsItsLastResult", TREE(Sequence({f.Scripted("A", {S})})), {S, S, S}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
#undef TREE

TEST_F(NodeResultsTest, AFailedParallelEndsItsOtherRunningChildren) {
  MakeTree(Parallel({Scripted("A", {R}), Scripted("B", {F})}), false);
  Step();
  // A was still running when B failed, so it gets its end without another tick, after B's own end.
  EXPECT_THAT(TakeJournal(), ElementsAre("A:awake", "B:awake", "A:start", "A:tick", "B:start", "B:tick", "B:end",
                                         "A:end"));
}

TEST_F(NodeResultsTest, ATreeThatDoesNotRestartRestsUntilEnabledAgain) {
  auto* tree = MakeTree(Scripted("A", {S}), false);
  Step(3);
  // Three steps but a single run: once complete, the tree is not ticked again.
  EXPECT_THAT(TakeJournal(), ElementsAre("A:awake", "A:start", "A:tick", "A:end"));

  tree->SetEnabled(false);
  tree->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A:start", "A:tick", "A:end"));
}

}  // namespace
}  // namespace Testing
