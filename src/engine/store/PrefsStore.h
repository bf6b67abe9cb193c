#pragma once
// PrefsStore: the saved progress. Flat records, each a text key holding one 32-bit int or one
// 32-bit float, kept in a SQLite file with one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), value NOT NULL)
// Reads come from an in-memory copy. Writes change that copy at once and are written to the file
// by commit(), all changes since the last commit in one transaction. The file uses a WAL journal
// with synchronous=NORMAL: a committed change survives the process being killed.
//
// A file that is not a database, fails its integrity check or holds a different prefs table is
// renamed to "<file>.corrupt-<UTC time>" (with its -wal and -shm files, which are kept) and the
// store starts empty on a fresh file. Any other failure at the file (missing folder, read-only
// folder, disk full) is logged with the path and what failed; the store then keeps working in
// memory and retries the pending changes on the next commit.
//
// Main thread only. Not copyable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gw {

enum class PrefKind : std::uint8_t { Int, Float };

// "int" or "float", as stored in the kind column.
std::string_view prefKindName(PrefKind kind);

struct PrefEntry {
    std::string key;
    PrefKind kind = PrefKind::Int;
    int intValue = 0;      // valid when kind == Int
    float floatValue = 0.f; // valid when kind == Float
};

class PrefsStore {
public:
    // The exact statement that creates the table.
    static constexpr std::string_view kCreateTableSql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), value NOT NULL)";

    // An empty store in memory only, with no file; open() attaches one.
    PrefsStore();
    // Commits what is pending and closes the file.
    ~PrefsStore();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (or creates) the database at `file` and loads every record into memory, replacing
    // what the store held. The folder must exist. Returns false when the store could not get a
    // usable file; it then works in memory only (and logs why).
    bool open(const std::filesystem::path& file);
    // Commits what is pending and closes the file; the in-memory values stay.
    void close();

    bool isPersistent() const { return db_ != nullptr; }
    // Where the last open() moved an unusable file, and what was wrong with it; empty when it
    // moved nothing.
    const std::filesystem::path& movedAsideTo() const { return movedAsideTo_; }
    const std::string& movedAsideReason() const { return movedAsideReason_; }
    const std::filesystem::path& path() const { return path_; }

    // Reads. A missing key gives `def`; a key stored as the other kind gives `def` and logs a
    // warning (once per key for the life of the store).
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;
    bool hasKey(std::string_view key) const;

    // Writes. A key stored as the other kind is replaced by the new kind. Writing the value a
    // key already holds is no change. A NaN float is held in memory but never written (SQLite
    // cannot store it): the file keeps the key's previous value, and a warning is logged once.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    // Removes every record (from the file at the next commit).
    void deleteAll();

    // Writes every change since the last commit in one transaction. True when nothing is left
    // pending. A store that never had a file (in-memory mode) just forgets what was pending and
    // returns true; one whose file failed to open keeps it pending and returns false. A failed
    // transaction is rolled back, logged once until a commit works again, and retried next time.
    bool commit();
    // Number of keys changed since the last successful commit (erase-all not counted).
    std::size_t pendingCount() const { return dirty_.size(); }

    // Every record, sorted by key (byte order).
    std::vector<PrefEntry> entries() const;
    std::size_t size() const { return values_.size(); }

private:
    struct Value {
        PrefKind kind = PrefKind::Int;
        int i = 0;
        float f = 0.f;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
        std::size_t operator()(const std::string& s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ok, Unusable, Failed };

    // Opening: Unusable means the file itself is bad (it is moved aside), Failed that the
    // surroundings are (folder, permissions, locks, disk); `reason` says what failed.
    OpenResult openFile(std::string& reason);
    OpenResult runPragma(const char* sql, std::string& firstRow, std::string& reason);
    OpenResult checkHeader(std::string& reason);
    OpenResult checkIntegrity(std::string& reason);
    OpenResult configure(std::string& reason);
    OpenResult checkTable(std::string& reason);
    OpenResult prepareStatements(std::string& reason);
    OpenResult loadAll(std::string& reason);
    bool moveAside(std::filesystem::path& movedTo);
    void closeDb(bool keepWal);

    bool writePending(std::string& failure);
    bool writeEntry(const std::string& key, const Value& value, std::string& failure);
    bool step(sqlite3_stmt* stmt, std::string_view what, std::string& failure);
    std::string dbError() const;

    void markDirty(std::string_view key);
    void warnKind(std::string_view key, PrefKind stored, PrefKind asked) const;

    std::filesystem::path path_;
    std::filesystem::path movedAsideTo_;
    std::string movedAsideReason_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    KeySet dirty_;
    bool clearPending_ = false;
    bool commitFailing_ = false;
    mutable KeySet warnedKind_;
    KeySet warnedNotStored_;
};

} // namespace gw
