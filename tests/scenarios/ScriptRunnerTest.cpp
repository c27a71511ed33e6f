/*
 * Runs short scripts against a small hand-made scene and checks what the game sees, frame by
 * frame, and how each run ends. The runner steps through commands that press, drag, click, wait,
 * dump or quit, and stops at the first one it cannot carry out. A recorder component logs the
 * pointer, a counter logs clicks on one button, and the runner's status, failure text and exit
 * code tell the outcome. Scripts start at frame 1, which the expected frame numbers build on.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/capture/ScreenCaptureService.h"
#include "engine/input/Input.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "tests/scenarios/AutomationFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Automation::ScriptRunner;
using Engine::Vector2;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// Writes down what the game's code sees of the pointer, frame by frame, into
// a list that outlives the game's shutdown.
class PointerRecorder : public Engine::Component {
 public:
  // The first matching state names the frame, so a press or a release is never logged as merely
  // held. Frames without any button activity leave no entry, and positions are rounded to whole
  // pixels.
  void Update() override {
    const Vector3 at = Engine::Input::MousePosition();
    const auto frame = Engine::Runtime::Current().TimeData().frameCount;
    const char* what = Engine::Input::GetMouseButtonDown(0) ? "down"
                       : Engine::Input::GetMouseButtonUp(0) ? "up"
                       : Engine::Input::GetMouseButton(0)   ? "held"
                                                            : nullptr;
    if (what != nullptr) seen->push_back(fmt::format("{} {} {:.0f},{:.0f}", frame, what, at.x, at.y));
  }
  // Not owned, and used without a null check, so it must be set right after the component is added
  // and before a frame with the button in use.
  Lines* seen = nullptr;
};

class QuitListener : public Engine::Component {
 public:
  void OnApplicationQuit() override { ++*quits; }
  int* quits = nullptr;
};

class ScriptRunnerTest : public Testing::AutomationFixture {
 protected:
  // The base fixture comes first because the objects need its runtime. The buttons are spaced 300
  // apart so that each refusal has a single cause: Locked, Hidden and Covered differ from Play in
  // one respect each.
  void SetUp() override {
    AutomationFixture::SetUp();
    Make("Recorder")->AddComponent<PointerRecorder>()->seen = &seen;
    camera = MakeCamera();
    Engine::Transform& canvas = MakeCanvas()->transform();
    play = MakeButton("Play", canvas, {0, 300}, "Go");
    play->OnClick().Add([this] { ++playClicks; });
    MakeButton("Locked", canvas, {0, 0})->SetInteractable(false);
    MakeButton("Hidden", canvas, {0, -300})->gameObject().SetActive(false);
    MakeButton("Covered", canvas, {0, -600});
    // Made after Covered, at the same place and larger, so it lies on top and takes the click.
    MakeImage("Curtain", canvas, {0, -600}, {400, 200});
  }

  // Cells whose stand points are at the given places; no stacks, no physics.
  void MakeBoard(const std::vector<Vector3>& places) {
    // Fills the board's list directly; a place's position in the argument is the cell's index in
    // drag-cell.
    auto* board = Make("Board")->AddComponent<Vantor::Merge::CellsField>();
    for (const Vector3& place : places) {
      Engine::GameObject* object = Make("Cell");
      auto* cell = object->AddComponent<Vantor::Merge::Cell>();
      // The point is a child of its cell with no offset of its own, so moving the cell below puts
      // the point at the given place.
      cell->_cellPoint = Make("Point", &object->transform())->AddComponent<CentralCellPoint>();
      object->transform().SetPosition(place);
      board->_cells.emplace_back(cell);
    }
  }

  // Gives the pixel where the runner should put the pointer for a world point. It needs a live
  // camera, so call it before Run.
  Vector2 Seen(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  Lines seen;
  Engine::Camera* camera = nullptr;
  Engine::UI::Button* play = nullptr;
  int playClicks = 0;
};

// Press, move and release take a frame each and a tap takes two, down then up. A release has no
// position of its own and happens where the pointer last was.
TEST_F(ScriptRunnerTest, PointerCommandsTakeOneFrameEachStep) {
  Run("press 100 200\nmove 300 400\nrelease\ntap 50 60\n");
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Completed);
  EXPECT_EQ(seen, (Lines{"1 down 100,200", "2 held 300,400", "3 up 300,400", "4 down 50,60", "5 up 50,60"}));
}

TEST_F(ScriptRunnerTest, WorldPointsAreSeenThroughTheMainCamera) {
  // The screen points are taken first: the camera goes when the script's run ends.
  const Vector2 origin = Seen({0, 0, 0});
  const Vector2 from = Seen({-1, 0, 1});
  const Vector2 to = Seen({2, 0, -1});
  Run("tap-world 0 0 0\ndrag-world -1 0 1 2 0 -1\n");
  // Two entries for the tap, then one press, the moves and one release. The tap takes frames 1 and
  // 2, the drag presses on 3 and releases on 14, which leaves ten frames of movement.
  ASSERT_EQ(seen.size(), 2u + 1u + Automation::Gesture::DragMoveFrames + 1u);
  EXPECT_EQ(seen[0], fmt::format("1 down {:.0f},{:.0f}", origin.x, origin.y));
  EXPECT_EQ(seen[2], fmt::format("3 down {:.0f},{:.0f}", from.x, from.y));
  EXPECT_EQ(seen.back(), fmt::format("14 up {:.0f},{:.0f}", to.x, to.y));
}

TEST_F(ScriptRunnerTest, ClickingAnElementByNameClicksIt) {
  Run("click Play\ndump\n");
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Completed);
  EXPECT_EQ(runner->Conclude(), 0);
}

// The frame is the one in which a dump placed right after the script is taken.
struct Wait {
  const char* name;
  std::string script;
  int dumpFrame;
};

class ScriptWaitTest : public Testing::AutomationFixture, public ::testing::WithParamInterface<Wait> {};

TEST_P(ScriptWaitTest, TheNextCommandRunsWhenTheWaitIsOver) {
  Run(GetParam().script + "\ndump\n");
  // The dump is optional, so its presence is checked before it is dereferenced.
  ASSERT_TRUE(runner->LastDump());
  EXPECT_EQ((*runner->LastDump())["frame"], GetParam().dumpFrame);
}

// A wait of nothing costs no frame. Half a second is 30 frames at 60 a second, so the dump falls
// on 1 + 30 = 31, and two more waited frames make it 33.
INSTANTIATE_TEST_SUITE_P(Waits, ScriptWaitTest,
                         ::testing::Values(Wait{"NoWait", "", 1}, Wait{"NoSeconds", "wait 0", 1},
                                           Wait{"HalfASecond", "wait 0.5", 31}, Wait{"OneSecond", "wait 1", 61},
                                           Wait{"NoFrames", "wait-frames 0", 1}, Wait{"FiveFrames", "wait-frames 5", 6},
                                           Wait{"SecondsThenFrames", "wait 0.5\nwait-frames 2", 33},
                                           Wait{"TapTakesTwoFrames", "tap 1 1", 3}),
                         Testing::ByName());

struct Refusal {
  const char* name;
  std::string line;
  std::string reason;
};

class ScriptRefusalTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ScriptRefusalTest, StopsTheScriptAtItsLine) {
  Run("wait-frames 1\n" + GetParam().line + "\nclick Play\n");
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Failed);
  EXPECT_EQ(runner->Failure(), fmt::format("script line 2 ({}): {}", GetParam().line, GetParam().reason));
  EXPECT_EQ(runner->Conclude(), 1);
  EXPECT_EQ(playClicks, 0) << "a line after the failed one ran";
  EXPECT_TRUE(runtime->HasQuit());
}

// The names are those of the objects made in SetUp. Recorder exists but has no interface element,
// which separates it from a name that is not found at all. The scene has no board or screen
// capture unless a test adds one.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ScriptRefusalTest,
    ::testing::Values(Refusal{"NoSuchElement", "click Nothing", "there is no element named \"Nothing\""},
                      Refusal{"HiddenElement", "click Hidden", "\"Hidden\" is hidden"},
                      Refusal{"LockedElement", "click Locked", "\"Locked\" is not interactable"},
                      Refusal{"CoveredElement", "click Covered", "\"Covered\" is covered by \"Curtain\""},
                      Refusal{"NotAnInterfaceElement", "click Recorder",
                              "\"Recorder\" is not an interface element on a visible canvas"},
                      Refusal{"WorldPointBehindTheCamera", "tap-world 0 20 -20",
                              "the world point (0, 20, -20) is behind the main camera"},
                      Refusal{"NoBoard", "drag-cell 0 1", "there is no board in the open scene"},
                      Refusal{"ScreenshotWithoutAScreen", "screenshot shot.png",
                              "a screenshot needs the window, and this run has no screen to capture"}),
    Testing::ByName());

// Cell indexes count from 0, unlike script lines, so with two cells the index 2 is the first one
// past the end.
TEST_F(ScriptRunnerTest, ACellIndexPastTheBoardIsRefused) {
  MakeBoard({{-1, 0, 0}, {1, 0, 0}});
  Run("drag-cell 0 2\n");
  EXPECT_EQ(runner->Failure(), "script line 1 (drag-cell 0 2): cell index 2 is out of range: the board has 2 cells (0 to 1)");
}

// The drag runs from the second place to the first, so swapped operands would be noticed. Press on
// frame 1, ten moves, release on frame 12.
TEST_F(ScriptRunnerTest, DraggingACellGoesFromOneCellsPointToTheOthers) {
  const std::vector<Vector3> places{{-1, 0, 0}, {1, 0, 0.5f}};
  MakeBoard(places);
  const Vector2 from = Seen(places[1]);
  const Vector2 to = Seen(places[0]);
  Run("drag-cell 1 0\n");
  EXPECT_EQ(seen.front(), fmt::format("1 down {:.0f},{:.0f}", from.x, from.y));
  EXPECT_EQ(seen.back(), fmt::format("12 up {:.0f},{:.0f}", to.x, to.y));
}

// A scripted quit counts as success: the exit code is 0 although the click after it never runs.
TEST_F(ScriptRunnerTest, QuitEndsTheScriptThroughTheQuitNotification) {
  int quits = 0;
  Make("Listener")->AddComponent<QuitListener>()->quits = &quits;
  Run("quit\nclick Play\n");
  EXPECT_TRUE(runtime->HasQuit());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(playClicks, 0);
  EXPECT_EQ(runner->Conclude(), 0);
}

// The feed is first asked after the tap, with 0 clicks, then after each click it handed out. At 2
// clicks it returns an empty list, which completes the script and quits the game.
TEST_F(ScriptRunnerTest, AFeedIsAskedForMoreOnceTheLastCommandsHaveRunUntilItHasNone) {
  // Each answer sees the effect of the one before: a player deciding as it goes.
  std::vector<int> clicksWhenAsked;
  Automation::ScriptOptions options;
  options.moreCommands = [&] {
    clicksWhenAsked.push_back(playClicks);
    return Automation::ScriptParser::Parse(playClicks < 2 ? "click Play\n" : "");
  };
  Run("tap 1 1\n", options);
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Completed);
  EXPECT_EQ(clicksWhenAsked, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(ScriptRunnerTest, WithoutQuittingWhenDoneTheGameGoesOn) {
  Automation::ScriptOptions options;
  options.quitWhenDone = false;
  Run("click Play\n", options);
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Completed);
  EXPECT_FALSE(runtime->HasQuit());
}

TEST_F(ScriptRunnerTest, AGameThatQuitsFirstLeavesTheScriptUnfinished) {
  // Built by hand instead of through Run, so that the game can be shut down in the middle of the
  // wait: 10 frames are far short of 5 seconds.
  runner = std::make_unique<ScriptRunner>(*runtime, Automation::ScriptParser::Parse("wait 5\nclick Play\n"));
  Step(10);
  runtime->Shutdown();
  EXPECT_EQ(runner->GetStatus(), ScriptRunner::Status::Running);
  EXPECT_EQ(runner->Conclude(), 1);
}

TEST_F(ScriptRunnerTest, AScreenshotGoesToTheCaptureOfTheFrame) {
  std::vector<std::string> written;
  // Standing in for the window, this notes the frame and path of each request. Three waited frames
  // from frame 1 put the screenshot on frame 4.
  runtime->Service<Engine::ScreenCaptureService>().SetCapture([&](const std::string& path) {
    written.push_back(fmt::format("{} {}", runtime->TimeData().frameCount, path));
  });
  Run("wait-frames 3\nscreenshot board.png\n");
  EXPECT_EQ(written, Lines{"4 board.png"});
}

TEST_F(ScriptRunnerTest, DumpsGoToTheStreamTheFileAndTheStateOut) {
  Automation::ScriptOptions options;
  options.stateOut = data.File("out/state.json");
  Run(fmt::format("dump\nwait-frames 2\ndump {}\n", data.File("second.json")), options);
  // The whole stream must parse as one document, which also shows that the dump sent to a file did
  // not go to the stream as well.
  const auto first = nlohmann::json::parse(dumpOutput.str());
  EXPECT_EQ(first["frame"], 1);
  std::ifstream second(data.File("second.json"));
  std::ifstream last(data.File("out/state.json"));
  EXPECT_EQ(nlohmann::json::parse(second)["frame"], 3);
  // The state file matches the last dump of the script, the one taken on frame 3, not the first.
  EXPECT_EQ(nlohmann::json::parse(last)["frame"], 3);
}

// With no dump to repeat, the state is taken when the script ends, on frame 1 + 4 = 5, and nothing
// is written to the stream.
TEST_F(ScriptRunnerTest, WithoutADumpTheStateOutHoldsTheEndOfTheScript) {
  Automation::ScriptOptions options;
  options.stateOut = data.File("state.json");
  Run("wait-frames 4\n", options);
  std::ifstream last(data.File("state.json"));
  EXPECT_EQ(nlohmann::json::parse(last)["frame"], 5);
  EXPECT_TRUE(dumpOutput.str().empty());
}

}  // namespace
