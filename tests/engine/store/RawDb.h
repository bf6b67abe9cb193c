#pragma once
// RawDb: a second connection to a store's file, as the sqlite3 tool would have, for tests that
// look at or tamper with what is on disk.

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace gw::test {

class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // First column of every row, as text ("<null>" for NULL).
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {"<error: " + std::string(sqlite3_errmsg(db_)) + ">"};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out.emplace_back(text ? text : "<null>");
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace gw::test
