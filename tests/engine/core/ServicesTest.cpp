/*
 * Exercises the small services of the engine: events, stored settings, random numbers, noise,
 * language names and text resources. The event tests need no runtime and count calls while
 * handlers come and go during a raise. The settings tests use a data folder that outlives the
 * runtime, so making a new runtime stands for a restart and shows what really reached the file.
 * Where they damage the file or make writing fail, they read the log to see that the failure was
 * reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/math/Mathf.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"

using namespace Engine;

namespace {

struct Listener {
  int calls = 0;
  // Adds the value and not 1, so the total is a count of calls only when the event is raised with
  // 1.
  void OnRaised(int value) { calls += value; }
};

TEST(EventTest, RemoveByIdentityAndRemoveAll) {
  Event<int> event;
  Listener a, b;
  event.Add(&a, &Listener::OnRaised);
  event.Add(&b, &Listener::OnRaised);
  // The same object and function again make a second subscription, so one raise calls this
  // listener twice.
  event.Add(&a, &Listener::OnRaised);
  event.Invoke(1);
  EXPECT_EQ(a.calls, 2);
  event.Remove(&a, &Listener::OnRaised);  // one of the two subscriptions
  event.Invoke(1);
  EXPECT_EQ(a.calls, 3);
  EXPECT_EQ(b.calls, 2);
  event.RemoveAll();
  event.Invoke(1);
  // 3 and 2 from before: the last raise reached nobody.
  EXPECT_EQ(a.calls + b.calls, 5);
}

TEST(EventTest, ChangesDuringARaiseDoNotDisturbIt) {
  Event<> event;
  int first = 0, second = 0, late = 0;
  // The first handler needs the token of the second, which does not exist yet. It captures the
  // variable by reference and reads it only when the event is raised.
  Event<>::Token secondToken = 0;
  event.Add([&] {
    ++first;
    // The second raise comes here again with a token that is already gone, which must do no harm.
    event.Remove(secondToken);
    event.Add([&] { ++late; });
  });
  secondToken = event.Add([&] { ++second; });
  event.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1) << "removed during the raise, still called in it";
  EXPECT_EQ(late, 0) << "added during the raise, not called in it";
  event.Invoke();
  EXPECT_EQ(second, 1);
  // The second raise adds one more handler, but calls only the one added during the first.
  EXPECT_EQ(late, 1);
}

TEST(EventTest, ARaiseInsideARaiseSeesWhatChangedBeforeItAndCountsFollowAtOnce) {
  Event<> event;
  int outer = 0, removed = 0, nested = 0;
  Event<>::Token removedToken = 0;
  event.Add([&] {
    // The inner raise calls this handler again; without this return it would raise without end.
    if (++outer > 1) return;
    event.Remove(removedToken);
    // The count drops from 3 to 2 at once, although the outer raise still has the removed handler
    // to call.
    EXPECT_EQ(event.Count(), 2u);
    event.Add([&] { ++nested; });
    event.Invoke();  // after the removal and the addition
  });
  removedToken = event.Add([&] { ++removed; });
  event.Add([] {});
  event.Invoke();
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(removed, 1) << "only the outer raise began before its removal";
  EXPECT_EQ(nested, 1) << "only the inner raise began after its addition";
  // Three were added at first, one was removed and one was added in its place.
  EXPECT_EQ(event.Count(), 3u);
}

// Member handlers of a class whose listening part is not its first base,
// through a virtual function, and many added while one runs: each call
// reaches its own object, and the running one is not disturbed.
struct Padding {
  // Comes first among the bases, so that the Counter part of a derived class does not start at the
  // object's own address. A handler called with an unadjusted pointer would work on the wrong
  // memory.
  virtual ~Padding() = default;
  long long filler = 7;
};
struct Counter {
  virtual ~Counter() = default;
  virtual void Count(int value) { total += value; }
  int total = 0;
};
struct DoublingCounter : Padding, Counter {
  void Count(int value) override { total += 2 * value; }
};
struct Recruiter : Padding {
  Event<int>* event = nullptr;
  std::vector<Counter>* recruits = nullptr;
  int calls = 0;
  // Fifty handlers are added from inside a handler. If the event has to move its handlers to make
  // room, the one now running must not be pulled away.
  void Recruit(int /*value*/) {
    ++calls;
    for (Counter& recruit : *recruits) event->Add(&recruit, &Counter::Count);
  }
};

TEST(EventTest, MemberHandlersReachTheirOwnObjectWhateverTheClass) {
  Event<int> event;
  Counter plain;
  DoublingCounter doubling;
  // Sized once and not changed afterwards, because the event keeps pointers to the elements.
  std::vector<Counter> recruits(50);
  Recruiter recruiter;
  recruiter.event = &event;
  recruiter.recruits = &recruits;
  event.Add(&plain, &Counter::Count);
  event.Add(&doubling, &DoublingCounter::Count);
  // The cast shifts the pointer to the Counter part, and the virtual call still ends in the
  // override.
  event.Add(static_cast<Counter*>(&doubling), &Counter::Count);  // the same function through the base
  event.Add(&recruiter, &Recruiter::Recruit);
  event.Invoke(3);
  EXPECT_EQ(plain.total, 3);
  // Two calls of 2 * 3 each.
  EXPECT_EQ(doubling.total, 12) << "both subscriptions reach the override";
  EXPECT_EQ(recruiter.calls, 1);
  EXPECT_EQ(recruits.front().total, 0) << "added during the raise, not called in it";
  event.Remove(&doubling, &DoublingCounter::Count);
  event.Remove(&recruiter, &Recruiter::Recruit);
  event.Invoke(1);
  // 12 from before and 2 * 1 from this raise. Removing through the derived class must not take the
  // subscription made through the base.
  EXPECT_EQ(doubling.total, 14) << "only the subscription through the base is left";
  EXPECT_EQ(recruits.back().total, 1);
  // Four handlers and fifty recruits, less the two removed.
  EXPECT_EQ(event.Count(), 52u);
}

class SettingsStoreTest : public Testing::EngineFixture {};

TEST_F(SettingsStoreTest, ValuesSurviveARestartAndKeepTheirTypes) {
  Settings::SetInt("CurrencyAmount", 250);
  Settings::SetFloat("Music", 1.0f);
  Settings::SetString("Name", "Игрок");
  Step();  // the store writes itself at the end of a frame in which it changed
  // The new runtime reads the same data folder, so the values below come from the file.
  MakeRuntime();
  EXPECT_EQ(Settings::GetInt("CurrencyAmount"), 250);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Music", 0.5f), 1.0f);
  EXPECT_EQ(Settings::GetString("Name"), "Игрок");
  EXPECT_EQ(Settings::GetInt("Music", -1), -1) << "a float key read as an integer gives the default";
  EXPECT_EQ(Settings::GetInt("Absent", 3), 3);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
  Settings::SetInt("A", 1);
  Settings::SetInt("B", 2);
  Settings::DeleteKey("A");
  EXPECT_FALSE(Settings::HasKey("A"));
  EXPECT_TRUE(Settings::HasKey("B"));
  Settings::DeleteAll();
  // Writes at once, without waiting for the end of a frame.
  Settings::Save();
  MakeRuntime();
  EXPECT_FALSE(Settings::HasKey("B"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults) {
  const std::string path = data.File(SettingsStore::FileName);
  // An object cut short, a list in place of an object, a nested value and plain garbage: each must
  // be treated as damage and not read in part.
  for (const char* damaged : {"{\"CurrencyAmount\": 12", "[1, 2]", "{\"Nested\": {\"a\": 1}}", "\x01\x02garbage"}) {
    // The runtime writes its settings when it quits, so it has to be gone before the damaged
    // content is put in place.
    runtime.reset();
    { std::ofstream(path) << damaged; }
    // Set up before the runtime is made, since the file is read and reported on while it starts.
    LogCapture log;
    MakeRuntime();
    EXPECT_FALSE(Settings::HasKey("CurrencyAmount")) << damaged;
    EXPECT_TRUE(log.Contains("is damaged")) << damaged;
    std::ifstream bad(path + ".bad");
    const std::string kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
    // The copy set aside must hold the damaged content unchanged, so a player's data is not lost.
    EXPECT_EQ(kept, damaged);
    Settings::SetInt("CurrencyAmount", 5);
    Step();
    MakeRuntime();
    EXPECT_EQ(Settings::GetInt("CurrencyAmount"), 5) << "the store works again after the damage";
    std::filesystem::remove(path);
  }
}

TEST_F(SettingsStoreTest, AFolderInPlaceOfTheFileIsKeptAsideAndTheGameStartsWithDefaults) {
  runtime.reset();
  const std::string path = data.File(SettingsStore::FileName);
  // The inner folder later shows that the whole tree was moved aside and not just an empty folder
  // made anew.
  std::filesystem::create_directories(path + "/inside");
  LogCapture log;
  MakeRuntime();
  EXPECT_TRUE(log.Contains("cannot be read")) << "the log says what is wrong";
  EXPECT_TRUE(std::filesystem::is_directory(path + ".bad/inside")) << "the folder is kept, with what it holds";
  Settings::SetInt("CurrencyAmount", 5);
  Step();
  // With the folder out of the way, the file can be written under its usual name.
  EXPECT_FALSE(log.Contains("could not be saved"));
  MakeRuntime();
  EXPECT_EQ(Settings::GetInt("CurrencyAmount"), 5);
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldFile) {
  Settings::SetInt("CurrencyAmount", 100);
  // Puts 100 into the file while writing still works; this is the content that must survive.
  Settings::Save();
  LogCapture log;
  {
    // The new content does not fit: the write fails half way.
    const Testing::FileSizeLimit full(8);
    Settings::SetInt("CurrencyAmount", 200);
    // The changed value is written at the end of this frame, which fails under the limit.
    Step();
    runtime.reset();  // the write at quit fails too
  }
  EXPECT_TRUE(log.Contains("could not be saved"));
  // The folder holds one entry, the old settings file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
  // The limit ended with its block, so this start is an ordinary one and finds the 100 and not the
  // 200.
  MakeRuntime();
  EXPECT_EQ(Settings::GetInt("CurrencyAmount"), 100);
}

class EngineServicesTest : public Testing::EngineFixture {};

TEST_F(EngineServicesTest, RandomIsSeededAndHonoursItsRanges) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 3));
  // The same seed must give the same fifty numbers again.
  Random::InitState(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2) << "the integer end is exclusive";
  // An empty integer range gives its start.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    // Unlike the integer end, the float end may itself be returned.
    EXPECT_LE(f, 1.0f);
  }
}

TEST(PerlinNoiseTest, IsSmoothRepeatableAndInRange) {
  float previous = Mathf::PerlinNoise(0.0f, 0.3f);
  for (int i = 1; i < 500; ++i) {
    // The walk goes from 0 to 4.99 in steps of 0.01 and so crosses several whole numbers, where
    // noise built from a grid would show a seam.
    const float x = static_cast<float>(i) * 0.01f;
    const float value = Mathf::PerlinNoise(x, 0.3f);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
    EXPECT_LT(std::fabs(value - previous), 0.05f);
    previous = value;
  }
  EXPECT_EQ(Mathf::PerlinNoise(3.7f, 1.2f), Mathf::PerlinNoise(3.7f, 1.2f));
  // Two distant points differ, so a constant function would not pass.
  EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(10.5f, 3.5f));
}

TEST(LanguageTest, LocaleNamesMapToLanguages) {
  EXPECT_EQ(Application::LanguageFromLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
  // The language alone is enough; region and encoding may be absent.
  EXPECT_EQ(Application::LanguageFromLocale("ru"), SystemLanguage::Russian);
  EXPECT_EQ(Application::LanguageFromLocale("de_DE.UTF-8"), SystemLanguage::German);
  EXPECT_EQ(Application::LanguageFromLocale("uk_UA"), SystemLanguage::Ukrainian);
  EXPECT_EQ(Application::LanguageFromLocale("C"), SystemLanguage::Unknown);
}

TEST_F(EngineServicesTest, TextResourcesLoadByPathWithoutExtension) {
  // The asset folder is set when a runtime is made, so this test replaces the fixture's own with
  // one that looks in the data folder.
  MakeRuntime({.assetPath = data.Path()});
  std::filesystem::create_directories(data.File("Resources/Localization"));
  { std::ofstream(data.File("Resources/Localization/Sample.txt")) << "a;b;c"; }
  // The path counts from the Resources folder and leaves out the extension.
  EXPECT_EQ(Resources::LoadText("Localization/Sample"), "a;b;c");
  EXPECT_FALSE(Resources::LoadText("Localization/Missing").has_value());
  // This path would lead back to the existing file, but a path that climbs out of the Resources
  // folder gives no text.
  EXPECT_FALSE(Resources::LoadText("../Resources/Localization/Sample").has_value());
}

}  // namespace
