/*
 * Checks that the save store keeps whole turns of the run loop: whatever happens, a later opening
 * finds the state after some finished turn. Changes are collected in memory and written unasked
 * after a turn, or at once by synchronize or close. The tests provoke the hard cases for real,
 * with a limit on file size for a full disk, a forked process killed in the middle of writing, and
 * files damaged by hand. The store's reports of damage and failed writes are gathered in two
 * lists.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ValueCoding.h"
#include "tests/support/TemporaryFolder.h"

namespace tib {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// No file can grow beyond `bytes` while this exists.
class FullDisk {
public:
  explicit FullDisk(rlim_t bytes) {
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
  rlimit _before{};
};

class SaveStoreTest : public testing::Test {
protected:
  SaveStoreTest() { store.open(folder.path()); }

  void reopen() {
    store.close();
    store.open(folder.path());
  }
  // Runs the task as one turn of the main loop; the store treats the changes made in it as a unit.
  static void turn(const RunLoop::Task& task = [] {}) { RunLoop::main().runTurn(task); }
  std::string file() const { return readTextFile(folder.path("save.db")).value_or(""); }

  /// Runs `play` on the save in a second process, and kills that some time after it has called `ready`.
  void killWhile(std::chrono::microseconds delay,
                 const std::function<void(const RunLoop::Task& ready)>& play) {
    // The folder admits one open store at a time, so the parent lets go of it before the child
    // opens its own.
    store.close();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      store.open(folder.path());
      play([&] { close(ends[1]); });
      // The child must not return into the test framework; it waits here for the kill.
      for (;;) pause();
    }
    // The read below ends with 0 only once every writing end is closed. With the parent's own
    // still open it would wait for ever, even after the child has called ready.
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // Waits until the child is really gone, and with it its hold on the folder, before the store
    // is opened again.
    waitpid(child, nullptr, 0);
    store.open(folder.path());
    turn();
  }

  LogListener quiet{[](LogKind, std::string_view) {}};
  TemporaryFolder folder;
  SaveStore store;
  // Declared before the subscriptions that fill them, and so destroyed after them.
  std::vector<std::string> damagedFiles, failures;
  Subscription onDamage = store.damaged.subscribe([this](auto& path) { damagedFiles.push_back(path); });
  Subscription onFailure = store.writeFailed.subscribe([this](auto& reason) { failures.push_back(reason); });
};

ValueMap oneOfEachKind() {
  return {{"large", INT64_MAX},
          {"negative", INT64_MIN},
          {"flag", false},
          {"real", 0.1f},
          {"", ""},
          {"'; DROP TABLE entries; --", std::string("Grü\0ße", 8)},
          {"date", Date{1767614400.25}},
          {"bytes", Bytes{0, 255}},
          {"nested", ValueMap{{"list", ValueArray{1, "two", ValueArray{}, Value()}}}}};
}

TEST_F(SaveStoreTest, EveryKindOfValueOutlastsALaunch) {
  ValueMap expected = oneOfEachKind();
  expected["cells"] = ValueArray(50000, Value(INT32_MIN));
  for (const auto& [key, value] : expected) store.set(key, value);
  store.set("removed", 1);
  // The key is on disk before it is removed, so the removal has to be written as well.
  ASSERT_TRUE(store.synchronize());
  store.remove("removed");
  reopen();
  EXPECT_TRUE(store.contents() == expected);
}

TEST_F(SaveStoreTest, ReadsConvertAndAnAbsentKeyIsZero) {
  store.set("text", "42");
  store.set("number", 7);
  store.set("zero", 0);
  EXPECT_EQ(store.integerForKey("text"), 42);
  EXPECT_EQ(store.stringForKey("number"), "7");
  EXPECT_TRUE(store.has("zero"));
  EXPECT_FALSE(store.has("absent"));
  EXPECT_EQ(store.floatForKey("absent"), 0);
}

TEST_F(SaveStoreTest, ValuesSetBeforeOpeningLieOverTheSavedOnes) {
  store.set("coins", 1);
  store.set("lives", 5);
  store.close();
  // Set while the store is closed: the opening lays it over the saved 1 and keeps the untouched
  // lives.
  store.set("coins", 2);
  store.open(folder.path());
  // Once more, to see that the merged state was also written.
  reopen();
  EXPECT_TRUE(store.contents() == (ValueMap{{"coins", 2}, {"lives", 5}}));
}

TEST_F(SaveStoreTest, ATurnThatChangesNothingInTheEndWritesNothing) {
  store.set("coins", 1);
  ASSERT_TRUE(store.synchronize());
  // No file may grow at all, so a synchronize that succeeds shows that there was nothing to write.
  const FullDisk anyWriteFails(0);
  turn([&] {
    store.set("coins", 2);
    store.set("coins", 1);
    store.remove("absent");
  });
  EXPECT_TRUE(store.synchronize());
}

TEST_F(SaveStoreTest, FinishedTurnsReachTheDiskUnaskedAndAnUnfinishedOneDoesNot) {
  killWhile(0s, [&](const auto& ready) {
    turn([&] { store.set("coins", 1); });
    turn([&] { store.set("coins", 2), store.set("last", "finished turn"); });
    // Made outside a finished turn, so it must not be found after the kill.
    store.set("coins", 3);
    const auto isWritten = [&] {
      return file().find("finished turn") != std::string::npos && !fileExists(folder.path("save.db-journal"));
    };
    // Waits up to 20 seconds for the text to be in the file and the journal to be gone, without
    // calling synchronize.
    for (int tries = 0; tries < 2000 && !isWritten(); ++tries) std::this_thread::sleep_for(10ms);
    ready();
  });
  EXPECT_EQ(store.integerForKey("coins"), 2);
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesTheStateAfterAWholeTurn) {
  for (int round = 0; round < 25; ++round) {
    const int64_t before = store.integerForKey("earned");
    // The delay grows from 0 to 24 * 700 = 16800 microseconds, so the kills fall at different
    // points of the writing.
    killWhile(round * 700us, [&](const auto& ready) {
      for (int64_t n = before + 1;; ++n) {
        turn([&] {
          store.set("earned", n);
          // Makes each write long enough to be hit, and repeats n so that a mixture of two turns
          // would show.
          store.set("ballast", ValueArray(5000, n));
          store.set("spent", -n);
        });
        store.synchronize();
        // Called once the first turn is on disk, so every round gains at least one.
        if (n == before + 1) ready();
      }
    });
    const int64_t earned = store.integerForKey("earned");
    ASSERT_GT(earned, before);
    ASSERT_EQ(store.integerForKey("spent"), -earned);
    ASSERT_TRUE(store.value("ballast") == Value(ValueArray(5000, earned)));
  }
  EXPECT_THAT(damagedFiles, testing::IsEmpty());
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAndReportedAndAFreshOneWorks) {
  store.set("name", "precious");
  store.set("ballast", ValueArray(20000, 1));
  store.close();
  const std::string sound = file();
  std::string oneByteChanged = sound;
  // One letter's case changes and the file's structure stays intact, so only a check of the
  // contents can notice it.
  oneByteChanged[sound.find("precious")] = 'P';
  const std::vector<std::string> damages = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                            oneByteChanged};
  for (const std::string& damage : damages) {
    folder.write("save.db", damage);
    store.open(folder.path());
    turn();
    turn();
    EXPECT_TRUE(store.contents().empty());
    store.set("coins", 3);
    reopen();
    EXPECT_EQ(store.integerForKey("coins"), 3);
    store.close();
  }
  ASSERT_EQ(damagedFiles.size(), damages.size());
  // Read after all the rounds: each damaged file was kept under a name of its own, byte for byte.
  for (size_t i = 0; i < damages.size(); ++i) EXPECT_TRUE(readTextFile(damagedFiles[i]) == damages[i]) << i;
}

TEST_F(SaveStoreTest, AFullDiskIsReportedOnceAndTheChangesAreWrittenLater) {
  store.set("coins", 1);
  ASSERT_TRUE(store.synchronize());
  {
    // Leaves room for 8192 bytes more, far less than the 50000 numbers need.
    const FullDisk full(file().size() + 8192);
    store.set("ballast", ValueArray(50000, 1));
    for (const int coins : {2, 3}) {
      store.set("coins", coins);
      EXPECT_FALSE(store.synchronize());
      turn();
    }
  }
  // Two attempts failed in a row, but only the first is reported.
  EXPECT_EQ(failures.size(), 1u);
  // The limit is gone and nothing here asks for a write, so the store must try again by itself.
  // Each of the 50000 ones takes two bytes, hence the size of 100000.
  for (int tries = 0; tries < 2000 && file().size() < 100000; ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_GE(file().size(), 100000u) << "nobody should have to ask for another try";
  reopen();
  EXPECT_EQ(store.integerForKey("coins"), 3);
  EXPECT_EQ(store.value("ballast").asArray().size(), 50000u);
}

TEST_F(SaveStoreTest, QuittingOnAFullDiskLeavesTheOlderSaveWhole) {
  store.set("coins", 1);
  ASSERT_TRUE(store.synchronize());
  {
    const FullDisk full(file().size() + 8192);
    store.set("coins", 2);
    store.set("ballast", ValueArray(50000, 1));
    // Closing cannot write the changes either; they are lost together, and the older state stays.
    store.close();
  }
  store.open(folder.path());
  EXPECT_TRUE(store.contents() == (ValueMap{{"coins", 1}}));
}

TEST_F(SaveStoreTest, ASecondCopyAndAnUnusableFolderAreRefusedWithAReason) {
  SaveStore second;
  EXPECT_THAT([&] { second.open(folder.path()); }, ThrowsMessage<Exception>(HasSubstr("another copy")));
  EXPECT_THAT([&] { second.open(folder.write("file")); }, ThrowsMessage<Exception>(HasSubstr("/file")));
  store.close();
  // Closing the first store releases the folder to the second.
  EXPECT_NO_THROW(second.open(folder.path()));
}

TEST(ValueCoding, KeepsTheFormOfExistingSavesAndRefusesAnythingElse) {
  // An array (7) of three: an integer (2) in groups of seven bits, the lowest first, 0xAC and 2
  // for 44 + 2 * 128 = 300; a flag (1) that is 1; a text (4) of length 1.
  EXPECT_EQ(encodeValue(ValueArray{300, true, "a"}), (Bytes{7, 3, 2, 0xAC, 2, 1, 1, 4, 1, 'a'}));

  const Bytes whole = encodeValue(oneOfEachKind());
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(decodeValue(std::span(whole).first(length))) << length;
  }
  Bytes bottomless;
  // Each pair opens an array of one element, 100000 deep; decoding must refuse this instead of
  // running out of stack.
  for (int i = 0; i < 100000; ++i) bottomless.insert(bottomless.end(), {7, 1});
  EXPECT_FALSE(decodeValue(bottomless));
}

}  // namespace
}  // namespace tib
