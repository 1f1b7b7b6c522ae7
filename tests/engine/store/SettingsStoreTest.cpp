/*
 * Checks a settings store backed by an SQLite file, and its memory-only form, mostly by writing
 * through one store object, letting it go, and opening the same path again to see what was kept.
 * Helpers reach around the store: raw SQLite calls plant odd rows or count them, forked children
 * hold or abandon the file, and a wrapping file layer makes writes fail and counts reads. Log
 * captures are set up before the step under test so that messages written while opening are seen.
 * The order of scopes matters throughout, since the end of a block is what closes a store, kills a
 * child or ends a capture.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file, so a caller
// comparing contents cannot tell the two apart.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the missing folder because some tests plant a file before the store has run. Existing
// content is truncated, and the temporary stream closes at the end of its statement, so the bytes
// are in the file when this returns.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Works on a database file behind the store's back, as another tool would.
void RawExec(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which is how the corrupt cases build a database from
  // nothing. A failed assertion leaves this helper but not the test that called it.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message pointer stays null on success, and streaming a null char pointer is not allowed,
  // hence the substitute text.
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Returns the first column of the first row, or -1 when the statement cannot be prepared or gives
// no row. A result of 0 is therefore a real count and not a failed query.
int RawCount(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    n = sqlite3_column_int(stmt, 0);
  }
  // The statement has to be finalized before the close, because sqlite3_close refuses to close a
  // connection that still has one open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return n;
}

// Runs `work` in a child process that reports on a pipe when done and then waits to be killed.
class ChildProcess {
 public:
  // Blocks until the child has finished `work` or died. One byte on the pipe means finished; end
  // of file means the child went away first and leaves ready() false. `work` runs on the child's
  // copy of memory, so nothing it assigns is seen by the parent.
  explicit ChildProcess(const std::function<void()>& work) {
    int fds[2];
    // Without a pipe there is no child: pid_ stays -1 and ready_ stays false, so the caller's
    // check of ready() fails and Kill() does nothing.
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      work();
      char done = 1;
      (void)!write(fds[1], &done, 1);
      // The child must not return from here, or it would go on to run the rest of the test as a
      // second copy. The loop is needed because pause() returns after a handled signal.
      for (;;) pause();
    }
    // The parent has to drop its own write end before reading. While it held one, the read would
    // never see end of file and would hang if the child died early.
    close(fds[1]);
    char done = 0;
    ready_ = read(fds[0], &done, 1) == 1;
    close(fds[0]);
  }
  ~ChildProcess() { Kill(); }

  bool ready() const { return ready_; }
  // Ends the child without giving it a chance to run destructors or close files. Waiting for it
  // also means that its file locks are gone when this returns, so the path can be opened straight
  // away. A second call, such as the one from the destructor, finds -1 and does nothing.
  void Kill() {
    // This guard matters beyond tidiness: kill() with -1 signals every process the user may
    // signal, and with 0 the whole process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  // True once the child's byte has arrived. It stays true after Kill(), so it says that the work
  // was done and not that the child is alive.
  bool ready_ = false;
};

// Wraps the default file system so tests can make writes fail and count reads.
struct FaultVfs {
  // SQLite allocates szOsFile bytes per open file and passes them around as sqlite3_file*. `base`
  // must stay the first member so that the pointer can be cast to File and back; `real` points at
  // the wrapped layer's own file object, placed behind this struct in the same block.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  // The layer that does the real work. All state here is static because the callbacks are plain
  // function pointers and cannot capture, so there is one wrapper per process.
  static inline sqlite3_vfs* inner = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_io_methods methods{};
  // While set, xWrite fails for each file opened through this layer, side files such as the
  // write-ahead log included.
  static inline std::atomic<bool> failWrites{false};
  static inline std::atomic<int> reads{0};

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  // Copies the default layer and replaces the callbacks below with ones that forward to `inner`,
  // passing `inner` itself so that it sees its own object and not the copy. Each call needs an
  // Uninstall() before the next one: otherwise the lookup would find this wrapper as the default
  // and the callbacks would call themselves without end.
  static void Install() {
    inner = sqlite3_vfs_find(nullptr);
    vfs = *inner;
    // Version 2 covers xCurrentTimeInt64, which is forwarded below, and leaves out the system-call
    // hooks that came with version 3.
    vfs.iVersion = 2;
    vfs.zName = "fault";
    // Room for both objects in one allocation: the wrapper struct first, then whatever the inner
    // layer asks for.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + inner->szOsFile;
    vfs.pAppData = nullptr;
    vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
      auto* file = reinterpret_cast<File*>(f);
      // The inner file object begins right after the File struct. If a File is 16 bytes, it starts
      // at offset 16, within the space reserved by szOsFile.
      file->real = reinterpret_cast<sqlite3_file*>(file + 1);
      int rc = inner->xOpen(inner, name, file->real, flags, out);
      // SQLite calls xClose when pMethods is set, even after a failed open. Mirroring the inner
      // file's state means that xClose is forwarded exactly when the inner file has methods to
      // receive it.
      file->base.pMethods = file->real->pMethods ? &methods : nullptr;
      return rc;
    };
    vfs.xDelete = [](sqlite3_vfs*, const char* n, int s) { return inner->xDelete(inner, n, s); };
    vfs.xAccess = [](sqlite3_vfs*, const char* n, int f, int* o) { return inner->xAccess(inner, n, f, o); };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* n, int k, char* o) {
      return inner->xFullPathname(inner, n, k, o);
    };
    vfs.xRandomness = [](sqlite3_vfs*, int n, char* o) { return inner->xRandomness(inner, n, o); };
    vfs.xSleep = [](sqlite3_vfs*, int us) { return inner->xSleep(inner, us); };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* t) { return inner->xCurrentTime(inner, t); };
    vfs.xGetLastError = [](sqlite3_vfs*, int n, char* o) { return inner->xGetLastError(inner, n, o); };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) { return inner->xCurrentTimeInt64(inner, t); };

    // Version 2 includes the shared-memory calls that write-ahead logging can use. It omits xFetch
    // from version 3, so SQLite cannot read through a memory map and bypass the counter in xRead.
    methods.iVersion = 2;
    methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
      ++reads;
      return Real(f)->pMethods->xRead(Real(f), p, n, o);
    };
    methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
      // Fails before the inner layer is reached, so nothing of the block lands on disk. SQLite's
      // message for this code is "database or disk is full", the text the failed-write test looks
      // for. Truncate and sync still succeed.
      if (failWrites) return SQLITE_FULL;
      return Real(f)->pMethods->xWrite(Real(f), p, n, o);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
    methods.xSync = [](sqlite3_file* f, int fl) { return Real(f)->pMethods->xSync(Real(f), fl); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
    methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return Real(f)->pMethods->xFileControl(Real(f), op, a);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    methods.xShmMap = [](sqlite3_file* f, int i, int sz, int ext, void volatile** p) {
      return Real(f)->pMethods->xShmMap(Real(f), i, sz, ext, p);
    };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
    };
    methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };

    // The statics outlive a test, so a flag left set by an earlier one would otherwise make the
    // next one fail.
    failWrites = false;
    reads = 0;
    // The 1 makes this the default layer, so a connection that names no layer is opened through
    // it.
    sqlite3_vfs_register(&vfs, 1);
  }

  // Takes the wrapper out of SQLite's list, and another registered layer becomes the default
  // again. `vfs` and `methods` are static, so the memory itself stays valid.
  static void Uninstall() { sqlite3_vfs_unregister(&vfs); }
};

class SettingsFile : public ::testing::Test {
 protected:
  // Each call makes a new store on the same path. Used as a bare temporary, the store closes at
  // the end of the statement.
  std::unique_ptr<SettingsStore> Open() { return SettingsStore::OpenFile(path_.string()); }

  // Must stay declared before path_, which is built from it during construction.
  testsupport::TempDir root_{"herotown-settings"};
  const fs::path path_ = root_ / "data" / "settings.db";  // the store makes the missing folder itself
};

// --- Type rules, on both kinds of store -------------------------------------------------

class SettingsTypes : public SettingsFile, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the kind of store: true for the file, false for memory. Both have to
  // follow the same type rules.
  std::unique_ptr<SettingsStore> Make() { return GetParam() ? Open() : SettingsStore::OpenMemory(); }
};

// A key holds one value of one type. Reading it as another type gives the caller's default without
// converting: after SetInt of 1, GetFloat with 2.5 returns 2.5 and not 1.0. Setting another type
// replaces the value, so the old type then reads as missing.
TEST_P(SettingsTypes, GetOfAnotherTypeReturnsDefaultAndSetOfAnotherTypeReplaces) {
  auto store = Make();
  store->SetInt("Gender", 1);
  EXPECT_EQ(store->GetInt("Gender", 5), 1);
  EXPECT_EQ(store->GetString("Gender", "none"), "none");
  EXPECT_EQ(store->GetFloat("Gender", 2.5f), 2.5f);
  EXPECT_EQ(store->GetInt("Gender"), 1) << "a wrong-type read leaves the value";
  EXPECT_TRUE(store->HasKey("Gender"));

  store->SetString("Gender", "Girl");  // a second screen writes the same key as text
  EXPECT_EQ(store->GetInt("Gender", 7), 7);
  EXPECT_EQ(store->GetString("Gender"), "Girl");
  store->SetFloat("Gender", 0.5f);
  EXPECT_EQ(store->GetString("Gender", "x"), "x");
  EXPECT_EQ(store->GetFloat("Gender"), 0.5f);

  EXPECT_EQ(store->GetInt("Missing"), 0);
  EXPECT_EQ(store->GetFloat("Missing"), 0.0f);
  EXPECT_EQ(store->GetString("Missing"), "");
  EXPECT_FALSE(store->HasKey("Missing"));
  EXPECT_FALSE(store->HasKey("gender")) << "keys are case-sensitive";

  store->SetInt("Coins", 3);
  store->DeleteKey("Coins");
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_EQ(store->GetInt("Coins", 9), 9);

  store->SetString("A", "a");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("A"));
  EXPECT_FALSE(store->HasKey("Gender"));

  // The two kinds differ just here: the memory store reports itself as such and has an empty path.
  EXPECT_EQ(store->isMemoryOnly(), !GetParam());
  EXPECT_EQ(store->path(), GetParam() ? path_.string() : "");
}

// Runs the suite once per kind of store. The lambda turns false and true into the readable
// suffixes Memory and File.
INSTANTIATE_TEST_SUITE_P(Store, SettingsTypes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

// --- Round trips through the file ---------------------------------------------------------

TEST_F(SettingsFile, ValuesAndKeysComeBackExactlyAfterReopen) {
  // Values that a trip through decimal text or a wider type could alter: a signed zero, the
  // smallest subnormal, both extremes, the infinities and a NaN with extra bits.
  const float floats[] = {0.35f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7fc01234u)};  // NaN with a payload
  const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // The explicit length 3 is what keeps the NUL and the "b" in the string; without it the
  // constructor would stop after "a".
  const std::string strings[] = {"", "Ünïcødé héros 🦸", std::string("a\0b", 3), std::string(100000, 'x')};
  // Pairs that must not be merged: the empty key and a single space, and two spellings that differ
  // in case.
  const std::string keys[] = {"Music Volume", "ключ настроек", std::string("nul\0key", 7), "", " ", "coins",
                              "Coins"};

  {
    auto store = Open();
    for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store->SetString("s" + std::to_string(i), strings[i]);
    // Each key gets its own number, so keys that were folded together would show. "coins" holds
    // 105 and "Coins" 106; if they shared a row, one of the two would read wrong.
    for (size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i) + 100);
  }
  auto store = Open();
  ASSERT_FALSE(store->isMemoryOnly());
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The default 1.0 is not among the stored values, so a missing key cannot pass by accident.
    // The 7 and "default" used below serve the same end.
    float got = store->GetFloat("f" + std::to_string(i), 1.0f);
    // Compared as bits because a float comparison would reject the NaN, which is unequal to
    // itself, and would accept 0.0 in place of -0.0.
    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(floats[i])) << "float " << i;
  }
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(store->GetString("s" + std::to_string(i), "default"), strings[i]) << "string " << i;
  }
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 100);
  EXPECT_FALSE(store->HasKey("nul")) << "a key is all its bytes, not up to a NUL";
}

// Changes made to existing rows must reach the file as well as first writes. The last open shows
// that DeleteAll wiped the old rows and that the write after it was kept.
TEST_F(SettingsFile, TypeChangesAndDeletesPersist) {
  {
    auto store = Open();
    store->SetInt("Gender", 1);
    store->SetString("Gender", "Girl");
    store->SetInt("Gone", 4);
    store->DeleteKey("Gone");
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetString("Gender"), "Girl");
    EXPECT_EQ(store->GetInt("Gender", -1), -1);
    EXPECT_FALSE(store->HasKey("Gone"));
    store->DeleteAll();
    store->SetInt("After", 1);
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("Gender"));
  EXPECT_EQ(store->GetInt("After"), 1);
}

// --- Durability ---------------------------------------------------------------------------

TEST_F(SettingsFile, WriteSurvivesTheProcessBeingKilledRightAfter) {
  // The child opens the store itself, after the fork, so no SQLite connection is carried from one
  // process into the other.
  ChildProcess child([&] {
    SettingsStore* store = Open().release();  // never closed: the kill comes first
    store->SetInt("Coins", 1234);
    store->SetString("Hero Name", "Ada");
    store->SetFloat("MusicVolume", 0.35f);
  });
  // Ready means that all three sets returned, so the kill cannot land in the middle of one.
  ASSERT_TRUE(child.ready());
  child.Kill();  // no Save(), no close: only the write-through protects these

  auto store = Open();
  ASSERT_FALSE(store->isMemoryOnly());
  EXPECT_EQ(store->GetInt("Coins"), 1234);
  EXPECT_EQ(store->GetString("Hero Name"), "Ada");
  EXPECT_EQ(store->GetFloat("MusicVolume"), 0.35f);
}

TEST_F(SettingsFile, SaveCheckpointsIntoTheMainFileAndIsCounted) {
  auto store = Open();
  store->SetInt("Coins", 77);
  // Counts calls to Save(), so the set above leaves it at 0 although it has already written.
  EXPECT_EQ(store->saveCount(), 0);

  // Written but not flushed: the main file alone does not have it yet.
  fs::path copy = root_ / "copy" / "settings.db";
  fs::create_directories(copy.parent_path());
  // Takes the main file alone, without the "-wal" file beside it, where the new value still sits.
  // The copy therefore opens without "Coins".
  fs::copy_file(path_, copy);
  EXPECT_FALSE(SettingsStore::OpenFile(copy.string())->HasKey("Coins"));

  store->Save();
  EXPECT_EQ(store->saveCount(), 1);
  // After a save the log has been emptied into the main file but still exists; file_size would
  // throw if it were gone.
  EXPECT_EQ(fs::file_size(path_.string() + "-wal"), 0u);
  // The whole folder goes, because copy_file refuses an existing target and side files from
  // opening the first copy must not mix with the second.
  fs::remove_all(copy.parent_path());
  fs::create_directories(copy.parent_path());
  fs::copy_file(path_, copy);
  EXPECT_EQ(SettingsStore::OpenFile(copy.string())->GetInt("Coins"), 77);

  // A save with nothing new to write still counts, and so does a save on a memory store below.
  store->Save();
  EXPECT_EQ(store->saveCount(), 2);
  auto memory = SettingsStore::OpenMemory();
  memory->Save();
  EXPECT_EQ(memory->saveCount(), 1);
}

// --- Other processes and bad paths --------------------------------------------------------

TEST_F(SettingsFile, StoreLockedByAnotherProcessFallsBackToMemoryAndLeavesTheFileAlone) {
  ChildProcess child([&] {
    SettingsStore* store = Open().release();  // held until the child is killed
    store->SetInt("Coins", 5);
  });
  // The child has to hold the file before the parent tries it; otherwise the parent could win the
  // lock and the test would check nothing.
  ASSERT_TRUE(child.ready());

  LogCapture capture;
  {
    auto store = Open();
    EXPECT_TRUE(store->isMemoryOnly());
    EXPECT_TRUE(store->lockedByOther());
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Settings: " + path_.string() +
                                     " is locked by another process; keeping settings in memory only"))
        << capture.Dump();
    store->SetInt("Coins", 99);  // play goes on in memory
    EXPECT_EQ(store->GetInt("Coins"), 99);
    store->Save();
  }
  // Releases the lock. The store that fell back to memory must not pick the file up later, so the
  // file has to show the child's 5 and not the 99 set above.
  child.Kill();

  auto store = Open();
  EXPECT_FALSE(store->isMemoryOnly());
  EXPECT_EQ(store->GetInt("Coins"), 5);
}

// Runs check in a child process that may read the store's folder but not write it (as root,
// the child becomes nobody); true when check returned true there.
bool InChildWithoutWriteAccess(const fs::path& root, const fs::path& folder, const std::function<bool()>& check) {
  // Permission bits do not stop root, so as root the child gives up its identity instead. For
  // another user, taking write permission away from the files and the folder is enough.
  const bool root_user = geteuid() == 0;
  if (root_user) {
    // The child runs as another user in that case and needs search permission on both folders just
    // to reach the file.
    fs::permissions(root, fs::perms(0755));
    fs::permissions(folder, fs::perms(0755));
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
  }
  pid_t pid = fork();
  if (pid == 0) {
    // The group has to change first: once the user is no longer root, the process may not change
    // its group. If either call fails, exit code 2 makes the helper return false.
    if (root_user && (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)) _exit(2);
    // _exit skips exit handlers and the destructors of objects copied from the parent, so the
    // child does not clean up things that the parent still uses.
    _exit(check() ? 0 : 1);
  }
  // If waitpid fails, -1 stays in place. It does not decode as a normal exit, so the result is
  // false, as it is when the child dies from a signal.
  int status = -1;
  waitpid(pid, &status, 0);
  // Write permission comes back before returning, so the caller can open the store normally
  // afterwards.
  fs::permissions(folder, fs::perms(0755));
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0644));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsFile, AStoreWeMayNotWriteIsReadShownAndNeverWrittenOver) {
  {
    // The block's end destroys the ChildProcess and so kills the writer. No close runs that could
    // move the values out of the log, and the read-only open has to find them there.
    ChildProcess writer([&] {
      SettingsStore* store = Open().release();
      store->SetInt("Coins", 4321);  // only in the write-ahead log: the writer is killed
      store->SetString("Gender", "Girl");
    });
    ASSERT_TRUE(writer.ready());
  }
  const fs::path folder = path_.parent_path();
  std::vector<std::pair<fs::path, std::string>> before;
  // A snapshot of each file in the folder, side files included, since a reader could also alter
  // the log.
  for (const auto& entry : fs::directory_iterator(folder)) before.emplace_back(entry.path(), ReadBytes(entry.path()));

  const std::string expectedLine = "Settings: " + path_.string() + " is read-only (Permission denied); the saved values are shown but changes will not be kept";
  // The lambda runs in the forked child, where a failed expectation would not reach this test's
  // result. It folds its checks into one bool, which comes back as the exit code.
  EXPECT_TRUE(InChildWithoutWriteAccess(root_.path(), folder, [&] {
    LogCapture capture;
    auto store = Open();
    // Evaluated before the changes that follow, so it describes the values as loaded: both saved
    // settings, and a single error line.
    bool ok = store->isReadOnly() && store->GetInt("Coins") == 4321 && store->GetString("Gender") == "Girl" &&
              capture.Count(LogLevel::Error) == 1 && capture.Contains(LogLevel::Error, expectedLine);
    store->SetInt("Coins", 0);  // play goes on in memory
    store->DeleteAll();
    store->Save();
    return ok && !store->HasKey("Gender");
  }));

  for (const auto& [file, bytes] : before) EXPECT_EQ(ReadBytes(file), bytes) << file;
  // The byte comparison covers files that were there before; the count catches a new one left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), std::ptrdiff_t(before.size()));
  auto store = Open();
  EXPECT_FALSE(store->isReadOnly());
  EXPECT_EQ(store->GetInt("Coins"), 4321);
}

TEST_F(SettingsFile, UnusableFolderGivesAMemoryStoreWithAnError) {
  // A plain file sits where a folder is needed, so the folder cannot be created whatever rights
  // the user has.
  WriteBytes(root_ / "blocker", "a file where the folder should be");
  LogCapture capture;
  auto store = SettingsStore::OpenFile((root_ / "blocker" / "settings.db").string());
  EXPECT_TRUE(store->isMemoryOnly());
  // Has to be an assertion that stops the test, because the next line indexes the first entry.
  ASSERT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();
  // rfind with position 0 tests for a prefix, which leaves the rest of the message open.
  EXPECT_EQ(capture.entries()[0].text.rfind("Settings: cannot open ", 0), 0u);
  store->SetInt("Coins", 2);
  EXPECT_EQ(store->GetInt("Coins"), 2);
}

// --- Unreadable files ---------------------------------------------------------------------

struct CorruptCase {
  // Becomes part of the test name, so it may hold only letters, digits and underscores.
  const char* name;
  // Leaves an unusable file at the given path. It runs before the store has created the folder, so
  // each case has to see to that as well.
  std::function<void(const fs::path&)> make;
};

class SettingsCorrupt : public SettingsFile, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsCorrupt, FileIsMovedAsideAndPlayContinuesOnAFreshStore) {
  GetParam().make(path_);
  // Read before opening, because opening moves the file. The moved copy is compared with these
  // bytes at the end.
  const std::string original = ReadBytes(path_);
  const fs::path moved = path_.string() + ".corrupt";

  {
    LogCapture capture;
    auto store = Open();
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Settings: unreadable store moved to " + moved.string() + "; starting empty"))
        << capture.Dump();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();
    EXPECT_FALSE(store->isMemoryOnly());
    // One case holds a "Coins" row in a table of the wrong shape; nothing may be salvaged from it.
    EXPECT_FALSE(store->HasKey("Coins"));
    store->SetInt("Coins", 10);
  }
  EXPECT_TRUE(ReadBytes(moved) == original) << "the unreadable file is kept as it was";

  // The second open must find a normal store: no further error, and the 10 written after the move.
  LogCapture capture;
  auto store = Open();
  EXPECT_EQ(capture.Count(LogLevel::Error), 0) << capture.Dump();
  EXPECT_EQ(store->GetInt("Coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Store, SettingsCorrupt,
    ::testing::Values(
        CorruptCase{"GarbageBytes",
                    [](const fs::path& p) {
                      std::string junk;
                      // Fixed bytes, so each run sees the same file. They start 11, 48, 85, and an
                      // SQLite file would start with "S", which is 83.
                      for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) & 0xff);
                      WriteBytes(p, junk);
                    }},
        CorruptCase{"DatabaseOfSomethingElse",
                    [](const fs::path& p) {
                      fs::create_directories(p.parent_path());
                      // A valid database without a settings table. It counts as unreadable too and
                      // is moved aside whole.
                      RawExec(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
                    }},
        CorruptCase{"SettingsTableWithWrongColumns",
                    [](const fs::path& p) {
                      fs::create_directories(p.parent_path());
                      // The table has the expected name but two columns, where the rows inserted
                      // in the bad-row test have five.
                      RawExec(p, "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('Coins', 5);");
                    }},
        CorruptCase{"DamagedPages",
                    [](const fs::path& p) {
                      {
                        auto store = SettingsStore::OpenFile(p.string());
                        // Some 30,000 bytes of values, enough to spread over more than three
                        // 4096-byte pages. The save below puts them in the main file, which is the
                        // one damaged next.
                        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
                        store->Save();
                      }
                      std::string bytes = ReadBytes(p);
                      ASSERT_GT(bytes.size(), 3u * 4096u);
                      // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone. The file
                      // still begins like a database, so the damage lies beyond the header.
                      for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                      WriteBytes(p, bytes);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, ALaterCorruptFileDoesNotOverwriteTheEarlierCopy) {
  WriteBytes(path_, std::string(2048, 'A'));
  // The temporary store closes at once, leaving the first copy at ".corrupt" and a fresh store at
  // the path, which the next write replaces with junk.
  Open();
  WriteBytes(path_, std::string(2048, 'B'));
  LogCapture capture;
  Open();
  // Numbering begins at 2: the first copy has no number, and the next free name gets ".2".
  const std::string second = path_.string() + ".corrupt.2";
  EXPECT_TRUE(capture.Contains("Settings: unreadable store moved to " + second + "; starting empty"))
      << capture.Dump();
  EXPECT_TRUE(ReadBytes(path_.string() + ".corrupt") == std::string(2048, 'A'));
  EXPECT_TRUE(ReadBytes(second) == std::string(2048, 'B'));
}

TEST_F(SettingsFile, BadRowsReadAsMissingAndAreReplacedByTheNextWrite) {
  // Creates the table that the raw inserts below rely on, plus one good row that has to survive
  // beside the bad ones.
  Open()->SetInt("Good", 42);
  // Each row holds a key, a type code, then slots for an int, float bits and text. Each breaks one
  // rule: an unknown code 9, text in the int slot, 5000000000 where the int limit is 2147483647,
  // an empty slot, negative float bits, or a blob in place of text.
  RawExec(path_,
          "INSERT INTO settings VALUES('BadType', 9, 1, NULL, NULL);"
          "INSERT INTO settings VALUES('IntAsText', 1, 'abc', NULL, NULL);"
          "INSERT INTO settings VALUES('IntTooBig', 1, 5000000000, NULL, NULL);"
          "INSERT INTO settings VALUES('FloatMissing', 2, NULL, NULL, NULL);"
          "INSERT INTO settings VALUES('FloatBitsNegative', 2, NULL, -1, NULL);"
          "INSERT INTO settings VALUES('StringMissing', 3, NULL, NULL, NULL);"
          "INSERT INTO settings VALUES('StringBlob', 3, NULL, NULL, x'00ff');"
          "INSERT INTO settings VALUES(x'426c6f624b6579', 1, 5, NULL, NULL);");  // "BlobKey" as a blob
  const char* bad[] = {"BadType",      "IntAsText",     "IntTooBig",  "FloatMissing", "FloatBitsNegative",
                       "StringMissing", "StringBlob", "BlobKey"};
  {
    LogCapture capture;
    auto store = Open();
    // Bad rows are skipped without an error line, and the file is not moved aside, unlike a file
    // that is unreadable as a whole.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0) << capture.Dump();
    EXPECT_EQ(store->GetInt("Good"), 42);
    for (const char* key : bad) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt("IntAsText", 8), 8);
    store->SetInt("BadType", 3);
    // The store reports this key as missing, yet deleting it must still remove the row from the
    // file; the raw count at the end checks that.
    store->DeleteKey("IntAsText");
  }
  EXPECT_EQ(Open()->GetInt("BadType"), 3);
  EXPECT_EQ(RawCount(path_, "SELECT count(*) FROM settings WHERE key = 'IntAsText'"), 0);
}

// --- Failed writes and disk access, through a fault-injecting file layer ------------------

class SettingsFaults : public SettingsFile {
 protected:
  // The layer must be the default before the test body opens a store, as a connection picks its
  // layer when it opens. Stores local to the body are destroyed before TearDown removes it.
  void SetUp() override {
    SettingsFile::SetUp();
    FaultVfs::Install();
  }
  void TearDown() override {
    FaultVfs::Uninstall();
    SettingsFile::TearDown();
  }
};

TEST_F(SettingsFaults, FailedWriteKeepsTheValueLogsOncePerKindAndIsRetried) {
  const std::string failed = "Settings: write failed: database or disk is full";
  {
    auto store = Open();
    ASSERT_FALSE(store->isMemoryOnly());
    store->SetInt("Coins", 10);
    store->SetInt("Stale", 1);

    LogCapture capture;
    FaultVfs::failWrites = true;
    // Four operations fail in a row: two sets, a delete and a save. Memory keeps the new state,
    // and one line is logged for all of them.
    store->SetInt("Coins", 20);
    store->SetString("Hero", "Ada");
    store->DeleteKey("Stale");
    store->Save();
    EXPECT_EQ(store->GetInt("Coins"), 20);
    EXPECT_EQ(store->GetString("Hero"), "Ada");
    EXPECT_EQ(capture.Count(failed), 1) << capture.Dump();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();

    FaultVfs::failWrites = false;
    // This set also carries the pending changes: Coins at 20, the new Hero and the removal of
    // Stale.
    store->SetInt("Other", 1);  // the retry rides on the next set
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);

    // A new episode of the same failure is reported again, and this time a save retries it.
    FaultVfs::failWrites = true;
    // The success in between ended the first episode, so the same failure is logged anew and the
    // count goes from 1 to 2.
    store->SetInt("Coins", 30);
    EXPECT_EQ(capture.Count(failed), 2);
    FaultVfs::failWrites = false;
    store->Save();
    EXPECT_EQ(capture.Count(failed), 2);
  }
  // Reads the file itself, showing that the retried changes, the delete among them, got there and
  // not just into memory.
  auto store = Open();
  EXPECT_EQ(store->GetInt("Coins"), 30);
  EXPECT_EQ(store->GetString("Hero"), "Ada");
  EXPECT_FALSE(store->HasKey("Stale"));
  EXPECT_EQ(store->GetInt("Other"), 1);
}

TEST_F(SettingsFaults, GetsNeverTouchTheDisk) {
  auto store = Open();
  store->SetFloat("MusicVolume", 0.35f);
  store->SetString("Gender", "Boy");
  // Reset after the open and the sets, which may read from disk themselves.
  FaultVfs::reads = 0;
  float sum = 0;
  for (int i = 0; i < 1000; ++i) {
    sum += store->GetFloat("MusicVolume") + static_cast<float>(store->GetString("Gender").size());
    // A missing key must be answered from memory too, not by asking the database.
    sum += store->HasKey("Nothing") ? 1.0f : 0.0f;
  }
  EXPECT_EQ(FaultVfs::reads.load(), 0);
  EXPECT_GT(sum, 0);
}

// --- The static facade ------------------------------------------------------------------

TEST(Settings, ForwardsToTheCurrentEnginesStoreAndFallsBackToMemory) {
  // Goes to a fallback store, separate from the one an engine owns.
  Settings::SetInt("Coins", 3);  // no engine yet: must not crash, and must remember
  EXPECT_EQ(Settings::GetInt("Coins"), 3);

  {
    Engine engine;
    // Held directly so that calls through the facade can be checked on the store itself, and the
    // other way round.
    SettingsStore* store = &engine.settings();
    // The engine's store starts without the fallback's value; nothing is carried over when an
    // engine appears.
    EXPECT_FALSE(Settings::HasKey("Coins"));
    Settings::SetInt("Coins", 9);
    Settings::SetFloat("MusicVolume", 0.35f);
    Settings::SetString("Gender", "Girl");
    Settings::Save();
    EXPECT_EQ(store->GetInt("Coins"), 9);
    EXPECT_EQ(Settings::GetFloat("MusicVolume"), 0.35f);
    EXPECT_EQ(Settings::GetString("Gender"), "Girl");
    EXPECT_EQ(store->saveCount(), 1);
    Settings::DeleteKey("Coins");
    EXPECT_FALSE(store->HasKey("Coins"));
    Settings::DeleteAll();
    EXPECT_FALSE(store->HasKey("Gender"));
  }

  // With the engine gone the fallback answers again, still holding 3, untouched by the DeleteAll
  // made while the engine was current.
  EXPECT_EQ(Settings::GetInt("Coins"), 3);
  // The fallback outlives the engine and this test body, so it is emptied for whatever runs next
  // in the process.
  Settings::DeleteAll();
}

}  // namespace
