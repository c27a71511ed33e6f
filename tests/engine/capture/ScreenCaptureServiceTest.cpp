/*
 * Drives the runtime's screen capture service without a real screen: a test installs its own
 * capture function with SetCapture, asks for shots by path and steps frames to see when that
 * function is called. An accepted request waits in a queue until the render step, so its outcome
 * shows only after Step. Without a capture function a request is refused at once and leaves
 * nothing pending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/capture/ScreenCaptureService.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

namespace {

class ScreenCaptureServiceTest : public Testing::EngineFixture {
 protected:
  Engine::ScreenCaptureService& Service() { return runtime->Service<Engine::ScreenCaptureService>(); }
};

TEST_F(ScreenCaptureServiceTest, HeadlessEveryRequestIsRefusedAndLogged) {
  Engine::LogCapture log;
  EXPECT_FALSE(Service().CanCapture());
  EXPECT_FALSE(Service().CaptureScreenshot(data.File("shot.png")));
  EXPECT_TRUE(log.Contains("No screen can be captured"));
  EXPECT_EQ(Service().PendingCount(), 0u);
}

TEST_F(ScreenCaptureServiceTest, RequestsAreWrittenAtTheRenderStepAfterWhatWasHookedInBefore) {
  std::vector<std::string> steps;
  runtime->Hooks().render.push_back([&] { steps.push_back("draw"); });
  Service().SetCapture([&](const std::string& path) {
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path())) << "its folder is made";
    steps.push_back(path);
  });
  const std::string path = data.File("Shots/one.png");
  EXPECT_TRUE(Service().CaptureScreenshot(path));
  EXPECT_TRUE(steps.empty()) << "nothing is written before the frame is drawn";
  Step(2);
  // Two frames give two draws but one path: the request is served in the first frame, behind the
  // earlier render hook, and is not repeated in the second.
  EXPECT_EQ(steps, (std::vector<std::string>{"draw", path, "draw"}));
}

TEST_F(ScreenCaptureServiceTest, AFailedWriteIsLoggedAndTheOthersStillHappen) {
  int written = 0;
  Service().SetCapture([&](const std::string& path) {
    if (path.ends_with("bad.png")) throw std::runtime_error("disk full");
    ++written;
  });
  Engine::LogCapture log;
  Service().CaptureScreenshot(data.File("bad.png"));
  Service().CaptureScreenshot(data.File("good.png"));
  Step();
  EXPECT_EQ(written, 1);
  EXPECT_TRUE(log.Contains("could not be written: disk full"));
  // The failed request has left the queue as well; it is not kept for another try.
  EXPECT_EQ(Service().PendingCount(), 0u);
}

}  // namespace
