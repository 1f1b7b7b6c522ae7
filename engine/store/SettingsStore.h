#pragma once
// Saved settings: a typed key-value map cached in memory and written through to SQLite.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
 public:
  // Opens (or creates) the store file, creating parent directories. Never fails: an
  // unreadable file is moved aside, one we may not write is read and kept in memory, and a
  // locked or unopenable one leaves a memory-only store.
  static std::unique_ptr<SettingsStore> OpenFile(const std::string& path);
  static std::unique_ptr<SettingsStore> OpenMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Gets read the cache only. A key stored with another type reads as missing.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  bool HasKey(std::string_view key) const;

  // Each change is committed before it returns; a set of another type replaces the type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Retries pending writes and checkpoints the log into the main file with a full sync.
  void Save();
  int saveCount() const { return saveCount_; }

  // The file asked for (empty for a memory store).
  std::string path() const { return path_; }
  bool isMemoryOnly() const { return db_ == nullptr; }
  // The file could be read but not written (permissions): its values are shown, changes stay in memory.
  bool isReadOnly() const { return readOnly_; }
  // Another process holds the file.
  bool lockedByOther() const { return locked_; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  enum class OpenResult { Ok, Unreadable, Locked, Failed };

  SettingsStore() = default;

  static OpenResult Classify(int sqliteCode);
  OpenResult OpenDatabase(std::string& reason);
  OpenResult OpenReadOnly(std::string& reason);
  OpenResult CheckAndLoad(std::string& reason);
  bool PrepareStatements(std::string& reason);
  void CloseDatabase();
  bool MoveAside(std::string& moved_to, std::string& reason);

  void Put(std::string_view key, Value value);
  void MarkDirty(std::string_view key);
  void Flush();
  bool WriteKey(const std::string& key);
  bool Exec(const char* sql);
  void ReportWriteFailure();

  Cache cache_;
  std::string path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  bool locked_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;

  // What the file still lacks after a failed write, retried at the next change or save.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
  bool deleteAllPending_ = false;
  bool checkpointPending_ = false;
  std::set<int> reportedFailures_;  // one log line per kind until a write succeeds again

  int saveCount_ = 0;
};

}  // namespace engine
