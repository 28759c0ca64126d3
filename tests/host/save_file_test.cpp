/*
 * Checks that a saved game survives restarts, damage, full disks, odd things in its place and a
 * killed process. Each start builds a new SaveFile on the same folder and loads from it, which has
 * to happen before the first commit. Two commits leave the newer state in data1 and the older in
 * data1.previous, and most tests then harm one of these and look at what the next start finds.
 * Files that cannot be decoded must turn up under a numbered name with their bytes unchanged.
 */
#include "host/save/save_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>
#include <random>
#include <thread>

#include "host/save/save_encoding.h"
#include "platform/log.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Differs from the newer state in the coins alone, so that they tell which of the two was loaded.
const SaveValues kOlder{{"coins", 1}, {"name", "Ada"s}};
const SaveValues kNewer{{"coins", 2}, {"name", "Ada"s}};
// Holds values that a careless encoding would lose: a zero byte inside a text, which the s suffix
// keeps, an empty text, a negative number, and a time in seconds that exceeds 32 bits.
const SaveValues kEveryType{{"text", "宝石\0!"s},
                            {"empty", ""s},
                            {"int", -7},
                            {"float", 0.1f},
                            {"yes", true},
                            {"no", false},
                            {"time", DateTime(5'000'000'000s)}};

// Accepts whatever could be decoded, so that the outcome of a load depends on the files alone.
bool anything(const SaveValues& /*values*/) { return true; }

class SaveFileTest : public testing::Test {
 protected:
  /// Starts as the game does, and returns what it finds.
  std::optional<SaveValues> restart(std::string_view password = "secret") {
    // The old SaveFile has to go before the next one opens the folder, or that one is turned away
    // as a second copy. If opening throws, none is left.
    saves.reset();
    saves.emplace(folder.path(), password);
    return saves->load(anything);
  }

  // Leaves kNewer in data1 and kOlder in data1.previous. It starts with a load because a commit
  // without one is refused.
  void saveTwice() {
    restart();
    saves->commit(kOlder);
    saves->commit(kNewer);
  }

  std::vector<std::string> fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    return names;
  }

  TempFolder folder;
  const fs::path data1 = folder.path() / "data1";
  const fs::path previous = folder.path() / "data1.previous";
  const fs::path aside = folder.path() / "data1.damaged-1";
  std::optional<SaveFile> saves;
};

TEST_F(SaveFileTest, KeepsEveryTypeAndTheKeysThatACommitLeavesOut) {
  EXPECT_EQ(restart(), std::nullopt);
  saves->commit(kEveryType);
  EXPECT_EQ(restart(), kEveryType);

  // Only the keys given are changed or added; the others have to stay as they were.
  saves->commit({{"int", 8}, {"more", true}});
  SaveValues expected = kEveryType;
  expected["int"] = 8;
  expected["more"] = true;
  EXPECT_EQ(restart(), expected);
}

TEST_F(SaveFileTest, RefusesToCommitOverAFileItHasNotRead) {
  saveTwice();
  // Replaced without a load, unlike in restart, so this SaveFile does not know what the file
  // holds.
  saves.emplace(folder.path(), "secret");
  EXPECT_THROW(saves->commit({{"coins", 3}}), std::logic_error);
  EXPECT_EQ(restart(), kNewer);
}

TEST_F(SaveFileTest, IsPrivateAndEncryptedAfreshEachTime) {
  restart();
  saves->commit(kOlder);
  const std::string first = readBytes(data1);
  EXPECT_THAT(first, Not(HasSubstr("coins")));
  EXPECT_EQ(fs::status(data1).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // The other state comes in between because committing the current one again would write nothing.
  saves->commit(kNewer);
  saves->commit(kOlder);
  EXPECT_NE(readBytes(data1), first);
  // With the wrong password neither file can be read, so there is nothing to go on from.
  EXPECT_EQ(restart("another password"), std::nullopt);
}

TEST_F(SaveFileTest, WritesNothingWhenNothingChanges) {
  saveTwice();
  const std::string before = readBytes(data1);
  saves->commit(kNewer);
  restart();
  saves->commit({{"coins", 2}});
  // Every write encrypts afresh and gives other bytes, so equal bytes show that neither commit
  // wrote.
  EXPECT_EQ(readBytes(data1), before);
}

TEST_F(SaveFileTest, TurnsASecondCopyAway) {
  saveTwice();
  EXPECT_THAT([&] { SaveFile(folder.path(), "secret"); },
              ThrowsMessage<FatalError>(HasSubstr("already running")));
  EXPECT_EQ(restart(), kNewer);
}

TEST_F(SaveFileTest, SetsAnyDamagedFileAsideAndGoesOnFromThePreviousOne) {
  saveTwice();
  const std::string good = readBytes(data1);
  const std::string older = readBytes(previous);
  // A byte too many, foreign contents, 3 MiB of them, a wrong password, and contents that decrypt
  // well but do not decode.
  std::vector<std::string> damaged{good + "x", "some other program's file", std::string(3 << 20, 'x'),
                                   SaveCipher("another password").seal(encodeSaveValues(kNewer)),
                                   SaveCipher("secret").seal("rightly sealed nonsense")};
  // Cuts the file at every length, beginning with none, and flips one bit in every byte. The bit
  // moves along with the offset: byte 10 has bit 2 flipped.
  for (std::size_t offset = 0; offset < good.size(); ++offset) {
    damaged.push_back(good.substr(0, offset));
    damaged.push_back(good);
    damaged.back()[offset] ^= char(1 << offset % 8);
  }

  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    writeBytes(data1, damaged[i]);
    ASSERT_EQ(restart(), kOlder);
    ASSERT_TRUE(readBytes(aside) == damaged[i]);
    // Recovering must not put the damaged file, or anything else, in the place of the previous
    // one.
    ASSERT_EQ(readBytes(previous), older);
    // Makes room, so that the next damaged file is again set aside as number 1.
    fs::remove(aside);
  }
  fs::remove(previous);
  EXPECT_EQ(restart(), kOlder) << "the recovered state is written back at once";
}

TEST_F(SaveFileTest, NeverOverwritesADamagedFile) {
  for (const std::string round : {"first", "second"}) {
    writeBytes(data1, round);
    writeBytes(previous, round + " previous");
    EXPECT_EQ(restart(), std::nullopt);
    // Puts readable files back under both names, so the next round damages them anew and has to
    // find the next free number.
    saveTwice();
  }
  EXPECT_EQ(readBytes(aside), "first");
  EXPECT_EQ(readBytes(folder.path() / "data1.damaged-2"), "second");
  EXPECT_EQ(readBytes(folder.path() / "data1.previous.damaged-1"), "first previous");
  EXPECT_EQ(readBytes(folder.path() / "data1.previous.damaged-2"), "second previous");
}

TEST_F(SaveFileTest, LeavesAFileThatCannotBeOpenedWhereItIs) {
  // Permission bits do not keep root from reading, so the test needs a user whom they bind.
  const OrdinaryUser user(folder.path());
  saveTwice();
  fs::permissions(data1, fs::perms::none);
  EXPECT_THAT([&] { restart(); }, ThrowsMessage<FatalError>(HasSubstr(data1.string())));
  // A file that cannot be opened is not taken for damaged: it is neither set aside nor passed over
  // for the previous one.
  EXPECT_THAT(fileNames(), UnorderedElementsAre("data1", "data1.previous"));

  fs::permissions(data1, fs::perms::owner_all);
  EXPECT_EQ(restart(), kNewer);
}

TEST_F(SaveFileTest, LeavesWhatIsNoFileWhereItIsAndSaysSo) {
  saveTwice();
  const fs::path pipe = folder.path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  const std::vector<std::function<void()>> impostors{
      [&] { ASSERT_EQ(mkfifo(data1.c_str(), S_IRUSR | S_IWUSR), 0); },
      [&] { fs::create_symlink(pipe, data1); },
      [&] { fs::create_symlink("/dev/zero", data1); },
  };
  const std::string saved = readBytes(data1);
  for (std::size_t i = 0; i < impostors.size(); ++i) {
    SCOPED_TRACE(i);
    // Removes a link itself and not what it points to, so the pipe outlives each round.
    fs::remove(data1);
    impostors[i]();
    // Opening a pipe for reading can block until somebody writes, so the start runs in a thread of
    // its own, where a hang can be noticed.
    auto start = std::async(std::launch::async, [&] { restart(); });
    if (start.wait_for(10s) == std::future_status::timeout) {
      ADD_FAILURE() << "waits for a writer";
      // Opening the other end for a moment releases the blocked reader; otherwise waiting for the
      // thread would hang the test.
      close(open(data1.c_str(), O_WRONLY | O_NONBLOCK));
    }
    std::string refusal;
    try {
      start.get();
    } catch (const FatalError& failure) {
      refusal = failure.what();
    }
    EXPECT_THAT(refusal, HasSubstr(data1.string() + " is not a file"));
    EXPECT_THAT(fileNames(), UnorderedElementsAre("data1", "data1.previous", "pipe"));
  }
  fs::remove(data1);
  writeBytes(data1, saved);
  EXPECT_EQ(restart(), kNewer);
}

TEST_F(SaveFileTest, ACommitReplacesWhateverLiesWhereItsDraftGoes) {
  const fs::path draft = folder.path() / "data1.new";
  const fs::path outside = folder.path() / "outside";
  writeBytes(outside, "somebody's");
  const std::vector<std::function<void()>> impostors{
      [&] { fs::create_symlink(outside, draft); },
      [&] { ASSERT_EQ(mkfifo(draft.c_str(), S_IRUSR | S_IWUSR), 0); },
  };
  restart();
  for (std::size_t i = 0; i < impostors.size(); ++i) {
    SCOPED_TRACE(i);
    impostors[i]();
    // Different in each round, as a commit of unchanged values would not write and so never meet
    // the impostor.
    const SaveValues values{{"coins", int(i)}};
    auto commit = std::async(std::launch::async, [&] { saves->commit(values); });
    int reader = -1;
    if (commit.wait_for(10s) == std::future_status::timeout) {
      ADD_FAILURE() << "waits for a reader";
      // Opening a pipe for writing waits for a reader, and this one lets the commit finish after
      // the failure is recorded.
      reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    }
    commit.get();
    // Without a hang there is no reader, and closing -1 merely reports an error.
    close(reader);
    EXPECT_EQ(readBytes(outside), "somebody's");
    // Looks at the entry itself without following links, since a link moved into place would
    // otherwise pass for a file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data1)));
    EXPECT_EQ(restart(), values);
  }
}

TEST_F(SaveFileTest, ACommitToAFullDiskChangesNothingThenOrLater) {
  saveTwice();
  const std::string before = readBytes(data1);
  {
    const FullDisk full;
    EXPECT_THROW(saves->commit({{"coins", 3}, {"extra", true}}), std::system_error);
  }
  EXPECT_EQ(readBytes(data1), before);
  // The unfinished draft must be gone as well.
  EXPECT_THAT(fileNames(), UnorderedElementsAre("data1", "data1.previous"));

  // Names neither coins nor extra. Had the failed commit left its values in memory, they would
  // reach the disk now.
  saves->commit({{"name", "Bo"s}});
  EXPECT_EQ(restart(), (SaveValues{{"coins", 2}, {"name", "Bo"s}}));
}

TEST_F(SaveFileTest, LoadsFromAReadOnlyFolderAndSetsDamageAsideOnceItCan) {
  const OrdinaryUser user(folder.path());
  saveTwice();
  writeBytes(data1, "damaged");
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(restart(), kOlder);
  // The damaged file cannot be moved out of the way yet, so the commit has to fail and not replace
  // it.
  EXPECT_THROW(saves->commit(kNewer), std::system_error);

  fs::permissions(folder.path(), fs::perms::owner_all);
  saves->commit(kNewer);
  EXPECT_EQ(readBytes(aside), "damaged");
  EXPECT_EQ(restart(), kNewer);
}

TEST_F(SaveFileTest, LoadsTheStateBeforeWhenStoppedBetweenTheRenames) {
  saveTwice();
  // Recreates the moment when the old file has become the previous one and the draft is complete
  // but not yet in place. The draft is not used.
  fs::rename(data1, folder.path() / "data1.new");
  EXPECT_EQ(restart(), kOlder);
}

TEST_F(SaveFileTest, AKilledWriterLeavesTheStateBeforeOrAfterItsCommit) {
  const auto state = [](int number) {
    // Length and filling both change with the number, so a mixture of two states would match
    // neither.
    return SaveValues{{"number", number}, {"padding", std::string(20'000 + number % 7, char(number))}};
  };
  // Memory is copied on a fork, so the count of commits has to lie in a shared mapping for the
  // parent to see it.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::atomic<int>& committed = *new (shared) std::atomic<int>(0);
  restart();
  saves->commit(state(0));

  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    // Gives up the folder before the fork, so that the writer can open it.
    saves.reset();
    const int start = committed;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      try {
        restart();
        // Counts a commit after it has returned. At a kill, the state of that number is complete,
        // and the next one may or may not be.
        for (;; ++committed) saves->commit(state(committed + 1));
      } catch (const std::exception&) {
        // Ends the child at once, without running the parent's cleanup or the rest of the tests in
        // it.
        _exit(1);
      }
    }
    // After its first commit the writer does nothing else, so every kill falls into one.
    int status = 0;
    while (committed == start) {
      // Zero means that the writer is still running.
      ASSERT_EQ(waitpid(writer, &status, WNOHANG), 0) << "the writer failed";
      std::this_thread::sleep_for(100us);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(writer, SIGKILL);
    waitpid(writer, &status, 0);
    // Makes sure that the kill ended the writer, and not an error of its own.
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::optional<SaveValues> found = restart();
    ASSERT_TRUE(found == state(committed) || found == state(committed + 1)) << "round " << round;
    ASSERT_FALSE(fs::exists(aside));
    // Catches up when the writer was killed after a commit was in place but before it was counted.
    // The next round then goes on from what is really on disk.
    committed = std::get<int>(found->at("number"));
  }
  munmap(shared, sizeof committed);
}

TEST(SaveEncoding, RefusesAnEntryThatIsCutShortOrOfAnUnknownType) {
  for (const auto& entry : kEveryType) {
    std::string bytes = encodeSaveValues({entry});
    // Begins at 1, as no bytes at all are no entry cut short.
    for (std::size_t size = 1; size < bytes.size(); ++size) {
      EXPECT_EQ(decodeSaveValues(bytes.substr(0, size)), std::nullopt) << entry.first << " " << size;
    }
    // Four bytes and the key come before the type, so for the key "int" the type is byte 7.
    bytes[4 + entry.first.size()] = '?';
    EXPECT_EQ(decodeSaveValues(bytes), std::nullopt);
  }
}

}  // namespace
}  // namespace quill::test
