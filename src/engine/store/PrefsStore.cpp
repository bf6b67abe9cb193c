/*
 * Answers reads from a hash map and copies changes to SQLite in batches. open() runs a chain of
 * checks that each report Ok, Unusable or Failed: Unusable gets the file renamed and one fresh
 * attempt, Failed leaves it where it is. Setters change the map and note the key in dirty_,
 * deleteAll() sets clearPending_, and commit() turns both into one transaction; if that fails,
 * both stay for the next try. A null db_ with a path_ set means the file was closed or could not
 * be used; without a path_ the store is memory only.
 */
#include "engine/store/PrefsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>

namespace gw {

namespace fs = std::filesystem;

namespace {

// How long a commit or the opening waits for another connection (the prefs command) to let go
// of the file, in real milliseconds. A frame's commit that gives up is retried next frame; the
// last commit before closing has no next frame, so it waits longer.
constexpr int kBusyTimeoutMs = 250;
constexpr int kClosingBusyTimeoutMs = 3000;

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resolves whole seconds only, so two calls can return the same text; moveAside() numbers its
// names for that case.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    // += appends to the file name itself, giving "prefs.db-wal"; the / operator would make the
    // suffix a path component of its own.
    out += std::string(suffix);
    return out;
}

bool pathExists(const fs::path& p) {
    std::error_code ec;
    // Examines a link rather than its target, so a dangling link still counts as taken. A path
    // that cannot be examined counts as absent.
    return fs::exists(fs::symlink_status(p, ec));
}

// The text is fetched before its byte count because fetching may convert the value, and the count
// must describe the converted form. NULL gives an empty string.
std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Passing both end iterators makes strings of different length unequal. The casts matter
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string_view prefKindName(PrefKind kind) {
    return kind == PrefKind::Int ? "int" : "float";
}

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
    close();
}

// Starts by committing to and closing the previous file, and only then drops the old values and
// pending changes. The sets of keys already warned about are kept, so reopening does not repeat
// those warnings.
bool PrefsStore::open(const fs::path& file) {
    close();
    values_.clear();
    dirty_.clear();
    clearPending_ = false;
    commitFailing_ = false;
    path_ = file;
    movedAsideTo_.clear();
    movedAsideReason_.clear();

    std::string reason;
    OpenResult result = openFile(reason);
    if (result == OpenResult::Unusable) {
        // Keeps the old journal from being merged into the bad file on close, so that moveAside()
        // can carry both away as they were found.
        closeDb(true);
        // loadAll() may have stored some records before it hit the damage; none of them may leak
        // into the fresh store.
        values_.clear();
        fs::path movedTo;
        if (!moveAside(movedTo))
            return false;
        Log::error("prefs: \"{}\" is not a usable database ({}); moved it aside to \"{}\" and starting with an empty store",
                   path_.string(), reason, movedTo.string());
        movedAsideTo_ = movedTo;
        movedAsideReason_ = reason;
        reason.clear();
        // The second attempt is the last: a fresh file that is also Unusable is reported below
        // like any other failure and not moved again.
        result = openFile(reason);
    }
    if (result != OpenResult::Ok) {
        Log::error("prefs: cannot use \"{}\": {}; saved progress is kept in memory only", path_.string(), reason);
        // path_ stays set while db_ becomes null, which is how commit() knows to keep changes
        // pending instead of forgetting them.
        closeDb(false);
        values_.clear();
        return false;
    }
    Log::debug("prefs: opened \"{}\" with {} records", path_.string(), values_.size());
    return true;
}

void PrefsStore::close() {
    if (!db_)
        return;
    sqlite3_busy_timeout(db_, kClosingBusyTimeoutMs);
    // Must run while the statements and the connection still exist. If it fails, the changes stay
    // pending in memory although the file is closed next.
    commit();
    closeDb(false);
}

// The order matters: the checks come before anything that writes, the table must exist before
// statements naming it can be prepared, and checkTable() sets the page size before configure()
// turns on WAL, after which SQLite no longer changes it. On failure db_ may still be open, and
// open() closes it.
PrefsStore::OpenResult PrefsStore::openFile(std::string& reason) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = "open failed: " + dbError();
        return isCorruption(rc) ? OpenResult::Unusable : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite can fall back to a read-only connection and still report success. Failed, not
    // Unusable, leaves such a file in place, since its content may be good.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Failed;
    }
    // Checks only read, so that a file found bad is moved aside as it was found.
    OpenResult result = checkHeader(reason);
    if (result == OpenResult::Ok)
        result = checkIntegrity(reason);
    if (result == OpenResult::Ok)
        result = checkTable(reason);
    if (result == OpenResult::Ok)
        result = configure(reason);
    if (result == OpenResult::Ok)
        result = prepareStatements(reason);
    if (result == OpenResult::Ok)
        result = loadAll(reason);
    return result;
}

PrefsStore::OpenResult PrefsStore::runPragma(const char* sql, std::string& firstRow, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            firstRow = columnText(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    // The message is built before the statement is finalized, while the connection's last error is
    // still the one from this call.
    if (rc != SQLITE_OK)
        reason = std::string(sql) + " failed: " + dbError();
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK)
        return OpenResult::Ok;
    return isCorruption(rc) ? OpenResult::Unusable : OpenResult::Failed;
}

PrefsStore::OpenResult PrefsStore::checkHeader(std::string& reason) {
    // SQLite would treat a file of another kind as a database only after touching its -wal and
    // -shm companions; look at the first bytes first. An empty file is a new database.
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(path_, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    const auto got = static_cast<std::size_t>(in.gcount());
    // Nothing read means an empty file or one that could not be opened here, and both are left to
    // SQLite. A shorter read never matches: 5 bytes are compared as a 5-character view against the
    // 16 of kMagic, so a truncated file is Unusable.
    if (got == 0 || std::string_view(head, got) == kMagic)
        return OpenResult::Ok;
    reason = "it does not start with the SQLite header";
    return OpenResult::Unusable;
}

PrefsStore::OpenResult PrefsStore::checkIntegrity(std::string& reason) {
    std::string verdict;
    const OpenResult result = runPragma("PRAGMA integrity_check", verdict, reason);
    if (result != OpenResult::Ok)
        return result;
    // A sound database yields the single row "ok"; otherwise the first row describes the first
    // problem found, which is enough for the reason.
    if (verdict != "ok") {
        reason = "integrity check failed: " + verdict;
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::configure(std::string& reason) {
    std::string mode;
    OpenResult result = runPragma("PRAGMA journal_mode=WAL", mode, reason);
    if (result != OpenResult::Ok)
        return result;
    // SQLite answers with the mode actually in force instead of an error when it cannot switch, so
    // the answer has to be compared. Another mode still works, hence only a warning.
    if (!equalsNoCase(mode, "wal"))
        Log::warning("prefs: \"{}\" cannot use a WAL journal (journal mode is {})", path_.string(), mode);
    std::string ignored;
    return runPragma("PRAGMA synchronous=NORMAL", ignored, reason);
}

PrefsStore::OpenResult PrefsStore::checkTable(std::string& reason) {
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    // key is listed with notNull 0 because SQLite reports only a declared NOT NULL, and a TEXT
    // PRIMARY KEY does not imply one. The empty type stands for a column declared without any.
    static constexpr Column kExpected[] = {
        {"key", "TEXT", 0, 1},
        {"kind", "TEXT", 1, 0},
        {"value", "", 1, 0},
    };

    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    std::size_t columns = 0;
    bool matches = true;
    // Each row resets rc to SQLITE_OK so that the loop goes on; it ends with SQLITE_DONE or an
    // error. In table_info, fields 1, 2, 3 and 5 are name, type, not-null flag and position in the
    // primary key.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        if (columns < std::size(kExpected)) {
            const Column& want = kExpected[columns];
            matches = matches && columnText(stmt, 1) == want.name && equalsNoCase(columnText(stmt, 2), want.type) &&
                      sqlite3_column_int(stmt, 3) == want.notNull && sqlite3_column_int(stmt, 5) == want.primaryKey;
        }
        // Columns past the expected three are counted but not compared, so a table with a fourth
        // is refused by the count below.
        ++columns;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        reason = "reading the table layout failed: " + dbError();
        return isCorruption(rc) ? OpenResult::Unusable : OpenResult::Failed;
    }
    // table_info gives no rows when there is no such table, as in a new file.
    if (columns == 0) {
        // Small pages suit a few hundred short records and make each frame's commit cheaper
        // (less to copy into the journal). Only takes effect on a new, empty file.
        sqlite3_exec(db_, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
        rc = sqlite3_exec(db_, std::string(kCreateTableSql).c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return OpenResult::Ok;
        reason = "creating the prefs table failed: " + dbError();
        // Plain SQLITE_ERROR here means the name is taken by something else (a view, an index).
        return (isCorruption(rc) || rc == SQLITE_ERROR) ? OpenResult::Unusable : OpenResult::Failed;
    }
    if (!matches || columns != std::size(kExpected)) {
        reason = "its prefs table has a different layout";
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::prepareStatements(std::string& reason) {
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    // IMMEDIATE takes the write lock at the start, so waiting for another connection happens
    // before any record is written. If one statement fails to prepare, closeDb() finalizes those
    // already in their slots.
    const Statement statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&clear_, "DELETE FROM prefs"},
        {&upsert_, "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
    };
    for (const Statement& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
        if (rc != SQLITE_OK) {
            reason = std::string("preparing \"") + s.sql + "\" failed: " + dbError();
            return isCorruption(rc) ? OpenResult::Unusable : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::loadAll(std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Set before the branches below, because a skipped record uses continue and the loop
        // condition needs SQLITE_OK to fetch the next row.
        rc = SQLITE_OK;
        std::string key = columnText(stmt, 0);
        const std::string kind = columnText(stmt, 1);
        const int type = sqlite3_column_type(stmt, 2);
        Value value;
        if (kind == "int" && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            // Skipped rather than wrapped: 3000000000 is above 2147483647 and would otherwise load
            // as a different number. The record itself stays in the file.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                Log::warning("prefs: skipping \"{}\" in \"{}\": int value {} does not fit in 32 bits", key, path_.string(), v);
                continue;
            }
            value.kind = PrefKind::Int;
            value.i = static_cast<int>(v);
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            value.kind = PrefKind::Float;
            value.f = static_cast<float>(sqlite3_column_double(stmt, 2));
        } else {
            Log::warning("prefs: skipping \"{}\" in \"{}\": a {} record whose value is not a number", key, path_.string(), kind);
            continue;
        }
        values_.insert_or_assign(std::move(key), value);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_OK)
        return OpenResult::Ok;
    reason = "reading the records failed: " + dbError();
    return isCorruption(rc) ? OpenResult::Unusable : OpenResult::Failed;
}

bool PrefsStore::moveAside(fs::path& movedTo) {
    const fs::path base = withSuffix(path_, ".corrupt-" + utcStamp());
    movedTo = base;
    // The name must be free together with both companion names, since a rename can replace an
    // existing file. If the stamped name is taken, "-1" is added to it, then "-2", always to base
    // and not to the previous try.
    for (int n = 1; pathExists(movedTo) || pathExists(withSuffix(movedTo, "-wal")) || pathExists(withSuffix(movedTo, "-shm")); ++n)
        movedTo = withSuffix(base, "-" + std::to_string(n));

    // The database first: should a companion fail to move, the fresh file must not be created
    // next to the old journal.
    const std::pair<fs::path, fs::path> moves[] = {
        {path_, movedTo},
        {withSuffix(path_, "-wal"), withSuffix(movedTo, "-wal")},
        {withSuffix(path_, "-shm"), withSuffix(movedTo, "-shm")},
    };
    for (const auto& [from, to] : moves) {
        // The -wal and -shm files exist only in some states of the database, so a missing one is
        // no failure.
        if (!pathExists(from))
            continue;
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) {
            Log::error("prefs: \"{}\" is not a usable database, and moving \"{}\" aside to \"{}\" failed: {}; "
                       "saved progress is kept in memory only",
                       path_.string(), from.string(), to.string(), ec.message());
            return false;
        }
    }
    return true;
}

// Statements go first because sqlite3_close refuses a connection that still has any. Finalizing
// null does nothing, so this also works after an open that stopped halfway, and on a closed store.
void PrefsStore::closeDb(bool keepWal) {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &clear_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (!db_)
        return;
    // Closing the last connection normally copies the WAL into the database and deletes it; this
    // setting leaves both files as they are.
    if (keepWal)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

int PrefsStore::getInt(std::string_view key, int def) const {
    // KeyHash and equal_to<> are transparent, so the lookup needs no temporary std::string.
    const auto it = values_.find(key);
    if (it == values_.end())
        return def;
    if (it->second.kind != PrefKind::Int) {
        warnKind(key, it->second.kind, PrefKind::Int);
        return def;
    }
    return it->second.i;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return def;
    if (it->second.kind != PrefKind::Float) {
        warnKind(key, it->second.kind, PrefKind::Float);
        return def;
    }
    return it->second.f;
}

bool PrefsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::setInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value{PrefKind::Int, value, 0.f});
    } else {
        // An equal value of the same kind leaves the key clean, so a game that sets the same
        // number every frame causes no file writes.
        if (it->second.kind == PrefKind::Int && it->second.i == value)
            return;
        it->second = Value{PrefKind::Int, value, 0.f};
    }
    markDirty(key);
}

void PrefsStore::setFloat(std::string_view key, float value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value{PrefKind::Float, 0, value});
    } else {
        // Compares bits, not values: a repeated NaN counts as unchanged although NaN != NaN, while
        // going from 0.0 to -0.0 counts as a change.
        if (it->second.kind == PrefKind::Float &&
            std::bit_cast<std::uint32_t>(it->second.f) == std::bit_cast<std::uint32_t>(value))
            return;
        it->second = Value{PrefKind::Float, 0, value};
    }
    markDirty(key);
}

void PrefsStore::deleteAll() {
    values_.clear();
    // Earlier changes need no writing once everything is erased. Keys set after this call enter
    // dirty_ again and are written after the erase.
    dirty_.clear();
    clearPending_ = true;
}

bool PrefsStore::commit() {
    if (dirty_.empty() && !clearPending_)
        return true;
    if (!db_) {
        if (!path_.empty())
            return false;
        dirty_.clear();
        clearPending_ = false;
        return true;
    }
    std::string failure;
    if (!writePending(failure)) {
        // Logs the first failure of a run only, as a commit is tried every frame. The erase counts
        // as one change: 3 dirty keys plus a pending erase are reported as 4.
        if (!commitFailing_)
            Log::error("prefs: saving {} changes to \"{}\" failed: {}; they stay in memory and are retried",
                       dirty_.size() + (clearPending_ ? 1 : 0), path_.string(), failure);
        commitFailing_ = true;
        return false;
    }
    if (commitFailing_)
        Log::info("prefs: saving to \"{}\" works again", path_.string());
    commitFailing_ = false;
    dirty_.clear();
    clearPending_ = false;
    return true;
}

// Stops at the first step that fails, leaving failure with its cause. dirty_ and clearPending_ are
// not touched here; commit() clears them after success.
bool PrefsStore::writePending(std::string& failure) {
    bool ok = step(begin_, "starting the transaction", failure);
    // The erase has to precede the upserts: after deleteAll() and then setInt("a", 1), the file
    // must end up holding just "a".
    if (ok && clearPending_)
        ok = step(clear_, "erasing all records", failure);
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const auto value = values_.find(*it);
        if (value != values_.end())
            ok = writeEntry(value->first, value->second, failure);
    }
    if (ok)
        ok = step(commit_, "committing", failure);
    // Autocommit is off only inside an open transaction. A failed BEGIN never opened one, and
    // SQLite ends it by itself on some errors; a ROLLBACK would then fail too. Its own message is
    // dropped to keep the first cause.
    if (!ok && sqlite3_get_autocommit(db_) == 0) {
        std::string ignored;
        step(rollback_, "rolling back", ignored);
    }
    return ok;
}

bool PrefsStore::writeEntry(const std::string& key, const Value& value, std::string& failure) {
    if (value.kind == PrefKind::Float && std::isnan(value.f)) {
        // SQLite turns NaN into NULL, which the table refuses; the whole frame's changes would fail.
        if (warnedNotStored_.insert(key).second)
            Log::warning("prefs: \"{}\" is NaN, which cannot be saved; the file keeps its previous value", key);
        // Reported as written, so the other changes go through and the key does not stay dirty.
        return true;
    }
    // SQLITE_STATIC makes SQLite keep the pointer without a copy. That holds because key and the
    // kind literal outlive the step below, and all three parameters are bound anew before each
    // use.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const std::string_view kind = prefKindName(value.kind);
    sqlite3_bind_text(upsert_, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    // Widening a float to double is exact, so loadAll() narrows it back to the same value.
    if (value.kind == PrefKind::Int)
        sqlite3_bind_int(upsert_, 3, value.i);
    else
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
    return step(upsert_, "writing \"" + key + "\"", failure);
}

bool PrefsStore::step(sqlite3_stmt* stmt, std::string_view what, std::string& failure) {
    const int rc = sqlite3_step(stmt);
    // Resetting at once, even after a failure, makes the statement ready for its next use; the
    // connection still holds the error that dbError() reads.
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    failure = std::string(what) + ": " + dbError();
    return false;
}

std::string PrefsStore::dbError() const {
    // sqlite3_open_v2 leaves a null handle only when it could not allocate one.
    if (!db_)
        return "out of memory";
    return std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(sqlite3_extended_errcode(db_)) + ")";
}

void PrefsStore::markDirty(std::string_view key) {
    // Looks first so that a key changed again in the same frame costs no new string.
    if (dirty_.find(key) == dirty_.end())
        dirty_.emplace(key);
}

void PrefsStore::warnKind(std::string_view key, PrefKind stored, PrefKind asked) const {
    // warnedKind_ is mutable because the const getters end up here; reads asking for the wrong
    // kind stay quiet after the first.
    if (warnedKind_.find(key) != warnedKind_.end())
        return;
    warnedKind_.emplace(key);
    Log::warning("prefs: \"{}\" is stored as {} but was read as {}; reading the default instead", key,
                 prefKindName(stored), prefKindName(asked));
}

std::vector<PrefEntry> PrefsStore::entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(PrefEntry{key, value.kind, value.i, value.f});
    // The hash map has no useful order, so the copies are sorted to make the listing repeatable.
    std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return out;
}

} // namespace gw
