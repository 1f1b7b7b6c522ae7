#include "engine/store/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Row types as stored in the type column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// A previous instance that is just quitting gets this long to let go of the file.
constexpr int kLockWaitMs = 250;

// Floats are kept as their IEEE-754 bits: a REAL column turns NaN into NULL and -0 into 0.
constexpr const char* kCreateTable =
    "CREATE TABLE settings ("
    " key TEXT NOT NULL PRIMARY KEY,"
    " type INTEGER NOT NULL,"
    " ival INTEGER,"
    " fval INTEGER,"
    " sval TEXT"
    ") WITHOUT ROWID";

constexpr const char* kColumns[] = {"key", "type", "ival", "fval", "sval"};

std::string_view ColumnText(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  int bytes = sqlite3_column_bytes(stmt, col);
  return text ? std::string_view(text, static_cast<size_t>(bytes)) : std::string_view();
}

bool ColumnIntIn(sqlite3_stmt* stmt, int col, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  if (sqlite3_column_type(stmt, col) != SQLITE_INTEGER) return false;
  out = sqlite3_column_int64(stmt, col);
  return out >= lo && out <= hi;
}

bool SameValue(const auto& a, const auto& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Why a store file that is there may not be written (its folder holds the write-ahead log
// beside it), or empty when it may.
std::string WhyNotWritable(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return {};
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  for (const std::string& p : {path, folder.string(), path + "-wal"}) {
    if (p != folder.string() && ::access(p.c_str(), F_OK) != 0) continue;
    if (::access(p.c_str(), W_OK) != 0) return std::strerror(errno);
  }
  return {};
}

// Keeps a statement finalized on every path out of a check.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::OpenMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore());
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::string& path) {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->path_ = path;
  const std::string memoryOnly = "; keeping settings in memory only";

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    Log::Error("Settings: cannot open " + path + ": " + ec.message() + memoryOnly);
    return store;
  }

  std::string reason;
  if (const std::string why = WhyNotWritable(path); !why.empty()) {
    // Saved coins and unlocks still show; nothing is written over the player's file.
    store->readOnly_ = true;
    if (store->OpenReadOnly(reason) == OpenResult::Ok) {
      Log::Error("Settings: " + path + " is read-only (" + why +
                 "); the saved values are shown but changes will not be kept");
      return store;
    }
    store->cache_.clear();
    Log::Error("Settings: cannot read " + path + " (" + why + "): " + reason + memoryOnly);
    return store;
  }
  OpenResult result = store->OpenDatabase(reason);
  if (result == OpenResult::Unreadable) {
    store->CloseDatabase();
    store->cache_.clear();
    std::string movedTo;
    if (!store->MoveAside(movedTo, reason)) {
      Log::Error("Settings: unreadable store " + path + " could not be moved aside: " + reason + memoryOnly);
      return store;
    }
    Log::Error("Settings: unreadable store moved to " + movedTo + "; starting empty");
    result = store->OpenDatabase(reason);
    if (result == OpenResult::Unreadable) result = OpenResult::Failed;
  }
  if (result == OpenResult::Ok) return store;

  store->CloseDatabase();
  store->cache_.clear();
  if (result == OpenResult::Locked) {
    store->locked_ = true;
    Log::Error("Settings: " + path + " is locked by another process" + memoryOnly);
  } else {
    Log::Error("Settings: cannot open " + path + ": " + reason + memoryOnly);
  }
  return store;
}

SettingsStore::~SettingsStore() {
  Flush();
  CloseDatabase();
}

SettingsStore::OpenResult SettingsStore::Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenResult::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenResult::Locked;
    default: return OpenResult::Failed;
  }
}

SettingsStore::OpenResult SettingsStore::OpenDatabase(std::string& reason) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return Classify(code);
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kLockWaitMs);

  // Exclusive locking: one game instance owns the file until it closes it, and in WAL mode
  // the log index lives in our memory rather than in a shared-memory file.
  rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Checked before switching to WAL, so a file that is not ours is moved aside untouched.
  OpenResult loaded = CheckAndLoad(reason);
  if (loaded != OpenResult::Ok) return loaded;
  for (const char* sql : {"COMMIT", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  if (!PrepareStatements(reason)) return OpenResult::Failed;
  return OpenResult::Ok;
}

SettingsStore::OpenResult SettingsStore::OpenReadOnly(std::string& reason) {
  // Read from a private copy: SQLite wants to make files beside a log-mode store, which a
  // read-only folder refuses, and the copy replays a log a killed run left behind. The
  // player's files are only ever read.
  std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    reason = std::string("cannot make a temporary copy: ") + std::strerror(errno);
    return OpenResult::Failed;
  }
  const fs::path copyDir = pattern;
  const fs::path copy = copyDir / "settings.db";
  std::error_code ec;
  fs::copy_file(path_, copy, ec);
  if (!ec && fs::exists(path_ + "-wal")) fs::copy_file(path_ + "-wal", copy.string() + "-wal", ec);
  OpenResult result = OpenResult::Failed;
  if (ec) {
    reason = ec.message();
  } else if (int rc = sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    result = Classify(rc);
  } else {
    result = CheckAndLoad(reason);
  }
  CloseDatabase();
  fs::remove_all(copyDir, ec);
  return result;
}

SettingsStore::OpenResult SettingsStore::CheckAndLoad(std::string& reason) {
  auto classify = [&](int code) {
    reason = sqlite3_errmsg(db_);
    return Classify(code);
  };
  auto prepare = [&](Statement& s, const char* sql) {
    return sqlite3_prepare_v2(db_, sql, -1, &s.stmt, nullptr);
  };

  {
    Statement check;
    int rc = prepare(check, "PRAGMA integrity_check");
    if (rc != SQLITE_OK) return classify(rc);
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return classify(rc);
    std::string_view verdict = ColumnText(check.stmt, 0);
    if (verdict != "ok") {
      reason = std::string(verdict);
      return OpenResult::Unreadable;
    }
  }

  // A file with no schema is new; one with a schema must hold our table as we write it.
  int objects = 0;
  bool hasTable = false;
  {
    Statement schema;
    int rc = prepare(schema, "SELECT type, name FROM sqlite_master");
    if (rc != SQLITE_OK) return classify(rc);
    while ((rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
      ++objects;
      if (ColumnText(schema.stmt, 0) == "table" && ColumnText(schema.stmt, 1) == "settings") hasTable = true;
    }
    if (rc != SQLITE_DONE) return classify(rc);
  }
  if (objects == 0) {
    if (readOnly_) return OpenResult::Ok;  // an empty file: nothing saved yet
    int rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? OpenResult::Ok : classify(rc);
  }
  if (!hasTable) {
    reason = "no settings table";
    return OpenResult::Unreadable;
  }
  {
    Statement info;
    int rc = prepare(info, "PRAGMA table_info(settings)");
    if (rc != SQLITE_OK) return classify(rc);
    size_t column = 0;
    bool shapeOk = true;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
      bool keyColumn = column == 0;
      if (column >= std::size(kColumns) || ColumnText(info.stmt, 1) != kColumns[column] ||
          (sqlite3_column_int(info.stmt, 5) != 0) != keyColumn) {
        shapeOk = false;
      }
      ++column;
    }
    if (rc != SQLITE_DONE) return classify(rc);
    if (!shapeOk || column != std::size(kColumns)) {
      reason = "settings table has the wrong columns";
      return OpenResult::Unreadable;
    }
  }

  Statement rows;
  int rc = prepare(rows, "SELECT key, type, ival, fval, sval FROM settings");
  if (rc != SQLITE_OK) return classify(rc);
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    // A row we cannot make sense of reads as missing; the next set of its key replaces it.
    if (sqlite3_column_type(rows.stmt, 0) != SQLITE_TEXT) continue;
    std::int64_t type = 0;
    if (!ColumnIntIn(rows.stmt, 1, kTypeInt, kTypeString, type)) continue;
    std::int64_t number = 0;
    Value value;
    if (type == kTypeInt) {
      if (!ColumnIntIn(rows.stmt, 2, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max(), number)) {
        continue;
      }
      value = static_cast<std::int32_t>(number);
    } else if (type == kTypeFloat) {
      if (!ColumnIntIn(rows.stmt, 3, 0, std::numeric_limits<std::uint32_t>::max(), number)) continue;
      value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
    } else {
      if (sqlite3_column_type(rows.stmt, 4) != SQLITE_TEXT) continue;
      value = std::string(ColumnText(rows.stmt, 4));
    }
    cache_.insert_or_assign(std::string(ColumnText(rows.stmt, 0)), std::move(value));
  }
  if (rc != SQLITE_DONE) return classify(rc);
  return OpenResult::Ok;
}

bool SettingsStore::PrepareStatements(std::string& reason) {
  const char* upsert = "INSERT OR REPLACE INTO settings(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)";
  const char* remove = "DELETE FROM settings WHERE key = ?1";
  if (sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, remove, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void SettingsStore::CloseDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  upsert_ = delete_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  dirty_.clear();
  deleteAllPending_ = false;
  checkpointPending_ = false;
}

bool SettingsStore::MoveAside(std::string& movedTo, std::string& reason) {
  // Earlier corrupt copies are kept: the first is ".corrupt", later ones are numbered.
  const std::string base = path_ + ".corrupt";
  std::error_code ec;
  constexpr int kMaxCopies = 10000;
  int n = 1;
  for (; n <= kMaxCopies; ++n) {
    movedTo = n == 1 ? base : base + "." + std::to_string(n);
    if (!fs::exists(movedTo, ec) && !fs::exists(movedTo + "-wal", ec)) break;
  }
  if (n > kMaxCopies) {
    reason = "too many earlier corrupt copies";
    return false;
  }
  fs::rename(path_, movedTo, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  // The log and journal go with the file they belong to: left behind, SQLite would replay
  // them into the fresh store. The shared-memory index is rebuilt from the log.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string side = path_ + suffix;
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, movedTo + suffix, ec);
    if (ec && !fs::remove(side, ec)) {
      reason = "cannot remove " + side + ": " + ec.message();
      return false;
    }
  }
  fs::remove(path_ + "-shm", ec);
  return true;
}

int SettingsStore::GetInt(std::string_view key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(def);
}

bool SettingsStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, static_cast<std::int32_t>(value)); }
void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void SettingsStore::Put(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), std::move(value));
  } else if (!SameValue(it->second, value)) {
    it->second = std::move(value);
  } else {
    Flush();  // unchanged: the file has it already, but an earlier failed write may be owed
    return;
  }
  MarkDirty(key);
  Flush();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  // Written even when the cache had no such key: the file may hold an unreadable row for it.
  MarkDirty(key);
  Flush();
}

void SettingsStore::DeleteAll() {
  cache_.clear();
  if (!db_) return;
  dirty_.clear();
  deleteAllPending_ = true;
  Flush();
}

void SettingsStore::Save() {
  ++saveCount_;
  if (!db_) return;
  checkpointPending_ = true;
  Flush();
}

void SettingsStore::MarkDirty(std::string_view key) {
  if (db_ && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SettingsStore::Flush() {
  if (!db_) return;
  if (deleteAllPending_ || !dirty_.empty()) {
    // One change goes as its own statement; a backlog goes as one transaction.
    const bool batch = deleteAllPending_ || dirty_.size() > 1;
    bool ok = !batch || Exec("BEGIN IMMEDIATE");
    if (ok && deleteAllPending_) ok = Exec("DELETE FROM settings");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteKey(*it);
    if (ok && batch) ok = Exec("COMMIT");
    if (!ok) {
      ReportWriteFailure();
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return;
    }
    dirty_.clear();
    deleteAllPending_ = false;
  }
  if (checkpointPending_) {
    // TRUNCATE syncs the log, copies it into the main file, syncs that and empties the log.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      ReportWriteFailure();
      return;
    }
    checkpointPending_ = false;
  }
  reportedFailures_.clear();
}

bool SettingsStore::WriteKey(const std::string& key) {
  auto it = cache_.find(key);
  sqlite3_stmt* stmt = it == cache_.end() ? delete_ : upsert_;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (it != cache_.end()) {
    const Value& value = it->second;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(stmt, 2, kTypeInt);
      sqlite3_bind_int(stmt, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(stmt, 2, kTypeFloat);
      sqlite3_bind_int64(stmt, 4, std::bit_cast<std::uint32_t>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(stmt, 2, kTypeString);
      sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
  }
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool SettingsStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SettingsStore::ReportWriteFailure() {
  int kind = sqlite3_extended_errcode(db_);
  if (reportedFailures_.insert(kind).second) {
    Log::Error(std::string("Settings: write failed: ") + sqlite3_errmsg(db_));
  }
}

}  // namespace engine
