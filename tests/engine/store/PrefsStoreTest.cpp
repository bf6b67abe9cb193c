#include "engine/store/PrefsStore.h"

#include "engine/store/RawDb.h"
#include "engine/store/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Everything logged to standard error between construction and take().
class StderrLog {
public:
    StderrLog() { testing::internal::CaptureStderr(); }
    ~StderrLog() {
        if (!taken_)
            take();
    }
    std::string take() {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

std::size_t countOf(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

using test::RawDb;

class PrefsStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return dir / "prefs.db"; }
    // Files in the folder whose name starts with `prefix`.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    test::TempFolder dir;
};

TEST(PrefsStoreMemory, ReadsWritesAndDefaults) {
    PrefsStore store;
    EXPECT_FALSE(store.isPersistent());

    EXPECT_FALSE(store.hasKey("TotalDoller"));
    EXPECT_EQ(store.getInt("TotalDoller"), 0);
    EXPECT_EQ(store.getInt("TotalDoller", 7), 7);
    EXPECT_EQ(store.getFloat("sensivity"), 0.f);
    EXPECT_EQ(store.getFloat("sensivity", 1.5f), 1.5f);

    store.setInt("TotalDoller", 500);
    store.setFloat("sensivity", 0.25f);
    store.setInt("Temp_percentage =5", -50);
    EXPECT_TRUE(store.hasKey("TotalDoller"));
    EXPECT_EQ(store.getInt("TotalDoller", 7), 500);
    EXPECT_EQ(store.getFloat("sensivity", 9.f), 0.25f);
    EXPECT_EQ(store.getInt("Temp_percentage =5"), -50);
    // Keys are exact: the space matters.
    EXPECT_FALSE(store.hasKey("Temp_percentage = 5"));
    EXPECT_FALSE(store.hasKey("totaldoller"));

    // In-memory mode has nowhere to write and never reports a failure.
    EXPECT_EQ(store.pendingCount(), 3u);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.pendingCount(), 0u);
}

TEST(PrefsStoreMemory, WritingTheOtherKindReplacesTheKey) {
    PrefsStore store;
    store.setInt("k", 3);
    store.setFloat("k", 2.5f);
    EXPECT_EQ(store.getFloat("k"), 2.5f);
    EXPECT_EQ(store.getInt("k", -1), -1);
    store.setInt("k", 4);
    EXPECT_EQ(store.getInt("k"), 4);
    EXPECT_EQ(store.getFloat("k", -1.f), -1.f);

    const std::vector<PrefEntry> all = store.entries();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].kind, PrefKind::Int);
    EXPECT_EQ(all[0].intValue, 4);
}

TEST(PrefsStoreMemory, WrongKindReadWarnsOncePerKey) {
    PrefsStore store;
    store.setFloat("sensivity", 1.f);
    store.setInt("sound", 1);

    StderrLog log;
    EXPECT_EQ(store.getInt("sensivity", 3), 3);
    EXPECT_EQ(store.getInt("sensivity"), 0);
    EXPECT_EQ(store.getFloat("sound", 2.f), 2.f);
    EXPECT_EQ(store.getFloat("sound"), 0.f);
    EXPECT_EQ(store.getInt("sound"), 1); // right kind: no warning
    const std::string text = log.take();

    EXPECT_EQ(countOf(text, "\"sensivity\" is stored as float but was read as int"), 1u) << text;
    EXPECT_EQ(countOf(text, "\"sound\" is stored as int but was read as float"), 1u) << text;
    EXPECT_EQ(countOf(text, "prefs:"), 2u) << text;
}

TEST(PrefsStoreMemory, EntriesAreSortedByKeyBytes) {
    PrefsStore store;
    for (const char* key : {"b", "Star 10", "a", "Star 2", "Star 1", "B"})
        store.setInt(key, 1);
    std::vector<std::string> keys;
    for (const PrefEntry& e : store.entries())
        keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Star 1", "Star 10", "Star 2", "a", "b"}));
}

TEST(PrefsStoreMemory, DeleteAllForgetsEverything) {
    PrefsStore store;
    store.setInt("a", 1);
    store.setFloat("b", 2.f);
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getInt("a", 9), 9);
    EXPECT_TRUE(store.entries().empty());
    store.setInt("a", 5);
    EXPECT_EQ(store.getInt("a"), 5);
}

TEST_F(PrefsStoreTest, ValuesSurviveReopeningExactly) {
    struct Case {
        const char* key;
        bool isFloat;
        int i;
        float f;
    };
    const Case cases[] = {
        {"zero", false, 0, 0.f},
        {"min", false, std::numeric_limits<int>::min(), 0.f},
        {"max", false, std::numeric_limits<int>::max(), 0.f},
        {"negative", false, -50, 0.f},
        {"tenth", true, 0, 0.1f},
        {"big", true, 0, std::numeric_limits<float>::max()},
        {"tiny", true, 0, std::numeric_limits<float>::denorm_min()},
        {"minusZero", true, 0, -0.f},
        {"infinity", true, 0, -std::numeric_limits<float>::infinity()},
        {"Total Enemy In Mission 3", false, 25, 0.f},
        {"ключ ✓", true, 0, 1.f / 3.f},
    };
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
        EXPECT_TRUE(store.isPersistent());
        for (const Case& c : cases)
            c.isFloat ? store.setFloat(c.key, c.f) : store.setInt(c.key, c.i);
        EXPECT_TRUE(store.commit());
    }
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(store.hasKey(c.key));
        if (c.isFloat)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(c.key, 99.f)), std::bit_cast<std::uint32_t>(c.f));
        else
            EXPECT_EQ(store.getInt(c.key, 99), c.i);
    }
}

TEST_F(PrefsStoreTest, WritesReachTheFileOnlyOnCommit) {
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    RawDb raw(file());
    const std::string count = "SELECT count(*) FROM prefs";

    store.setInt("a", 1);
    store.setInt("a", 2);
    store.setFloat("b", 0.5f);
    EXPECT_EQ(store.pendingCount(), 2u);
    EXPECT_EQ(raw.column(count), std::vector<std::string>{"0"});

    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(raw.column("SELECT key || '=' || kind || ':' || value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"a=int:2", "b=float:0.5"}));

    // Writing a value the store already holds is not a change.
    store.setInt("a", 2);
    EXPECT_EQ(store.pendingCount(), 0u);

    // Replacing the kind replaces the record.
    store.setFloat("a", 1.25f);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(raw.column("SELECT kind || ':' || value FROM prefs WHERE key = 'a'"),
              std::vector<std::string>{"float:1.25"});
}

TEST_F(PrefsStoreTest, FileHasTheTableAndStorageTheGameExpects) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
        store.setInt("i", 1);
        store.setFloat("f", 2.f);
        store.commit();
    }
    RawDb raw(file());
    EXPECT_EQ(raw.column("SELECT sql FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{std::string(PrefsStore::kCreateTableSql)});
    EXPECT_EQ(raw.column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(raw.column("SELECT key || ':' || typeof(value) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"f:real", "i:integer"}));
    // The table refuses a kind other than int and float.
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES ('x', 'text', 'hello')"));
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheFileWithTheNextCommit) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
        store.setInt("old1", 1);
        store.setInt("old2", 2);
        store.commit();
        store.deleteAll();
        store.setInt("new", 3); // written after the erase, in the same frame
        EXPECT_TRUE(store.commit());
    }
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store.getInt("new"), 3);
    EXPECT_FALSE(store.hasKey("old1"));
}

TEST_F(PrefsStoreTest, ClosingCommitsWhatIsPending) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
        store.setInt("late", 8);
    }
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.getInt("late"), 8);
}

TEST_F(PrefsStoreTest, NanIsKeptInMemoryButDoesNotSpoilTheCommit) {
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    store.setFloat("ratio", 0.5f);
    store.commit();

    StderrLog log;
    store.setFloat("ratio", std::nanf(""));
    store.setInt("kills", 4);
    EXPECT_TRUE(store.commit());
    EXPECT_THAT(log.take(), HasSubstr("\"ratio\" is NaN"));
    EXPECT_TRUE(std::isnan(store.getFloat("ratio")));

    PrefsStore again;
    ASSERT_TRUE(again.open(file()));
    EXPECT_EQ(again.getInt("kills"), 4);
    EXPECT_EQ(again.getFloat("ratio"), 0.5f);
}

TEST_F(PrefsStoreTest, RecordsThatAreNotNumbersAreSkippedOnLoad) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
    }
    {
        RawDb raw(file());
        ASSERT_TRUE(raw.exec("INSERT INTO prefs VALUES ('good', 'int', 5), ('text', 'int', 'five'), "
                             "('huge', 'int', 5000000000), ('blob', 'float', x'00'), ('whole', 'float', 2)"));
    }
    StderrLog log;
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    const std::string text = log.take();
    EXPECT_EQ(store.getInt("good"), 5);
    EXPECT_EQ(store.getFloat("whole"), 2.f);
    EXPECT_FALSE(store.hasKey("text"));
    EXPECT_FALSE(store.hasKey("huge"));
    EXPECT_FALSE(store.hasKey("blob"));
    EXPECT_EQ(countOf(text, "prefs: skipping"), 3u) << text;
}

// How a file can be unusable. Each case leaves a prefs.db (and maybe companions) in `dir`.
struct BadFile {
    const char* name;
    void (*make)(const fs::path& file);
};

void makeGarbage(const fs::path& file) {
    writeFile(file, std::string(4096, 'x') + "not a database at all");
    writeFile(fs::path(file) += "-wal", "garbage journal");
    writeFile(fs::path(file) += "-shm", "garbage index");
}

void makeWrongTable(const fs::path& file) {
    RawDb raw(file);
    raw.exec("CREATE TABLE prefs(name TEXT, number INTEGER)");
    raw.exec("INSERT INTO prefs VALUES ('a', 1)");
}

void makeDamagedPages(const fs::path& file) {
    {
        RawDb raw(file);
        raw.exec("PRAGMA journal_mode=DELETE");
        raw.exec(std::string(PrefsStore::kCreateTableSql));
        raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO prefs SELECT 'key number ' || i, 'int', i FROM n");
    }
    // Keep the header (first page) and scribble over the pages of the table.
    std::string bytes = readFile(file);
    for (std::size_t at = 4096 + 8; at < bytes.size(); at += 97)
        bytes[at] = static_cast<char>(0xA5);
    writeFile(file, bytes);
}

class PrefsStoreBadFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsStoreBadFileTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(file());
    const std::string original = readFile(file());
    const bool hadWal = fs::exists(fs::path(file()) += "-wal");

    StderrLog log;
    PrefsStore store;
    EXPECT_TRUE(store.open(file()));
    const std::string text = log.take();
    EXPECT_EQ(store.size(), 0u);

    const std::vector<fs::path> moved = filesStartingWith("prefs.db.corrupt-");
    ASSERT_FALSE(moved.empty()) << text;
    const fs::path& aside = moved.front();
    EXPECT_TRUE(readFile(aside) == original) << "the moved file was changed";
    EXPECT_THAT(text, HasSubstr("\"" + file().string() + "\"")) << text;
    EXPECT_THAT(text, HasSubstr("\"" + aside.string() + "\"")) << text;
    if (hadWal) {
        EXPECT_TRUE(readFile(fs::path(aside) += "-wal") == "garbage journal");
        EXPECT_TRUE(readFile(fs::path(aside) += "-shm") == "garbage index");
    }

    store.setInt("fresh", 1);
    EXPECT_TRUE(store.commit());
    store.close();
    PrefsStore again;
    ASSERT_TRUE(again.open(file()));
    EXPECT_EQ(again.getInt("fresh"), 1);
    EXPECT_EQ(filesStartingWith("prefs.db.corrupt-").size(), moved.size()); // nothing moved the second time
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreBadFileTest,
                         ::testing::Values(BadFile{"Garbage", makeGarbage}, BadFile{"WrongTable", makeWrongTable},
                                           BadFile{"DamagedPages", makeDamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, TwoBadFilesInOneSecondKeepBothCopies) {
    for (const char* content : {"first bad file", "second bad file"}) {
        writeFile(file(), std::string(2048, '#') + content);
        PrefsStore store;
        EXPECT_TRUE(store.open(file()));
    }
    std::vector<std::string> contents;
    for (const fs::path& p : filesStartingWith("prefs.db.corrupt-"))
        contents.push_back(readFile(p).substr(2048));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

TEST_F(PrefsStoreTest, MissingFolderKeepsTheGameRunningInMemory) {
    const fs::path nowhere = dir / "no-such-folder" / "prefs.db";
    StderrLog log;
    PrefsStore store;
    EXPECT_FALSE(store.open(nowhere));
    store.setInt("kills", 3);
    EXPECT_FALSE(store.commit()); // not reported as saved
    const std::string text = log.take();

    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.getInt("kills"), 3);
    EXPECT_THAT(text, HasSubstr("cannot use \"" + nowhere.string() + "\"")) << text;
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(PrefsStoreTest, ReadOnlyFileIsNotMovedAside) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(file()));
        store.setInt("kept", 1);
    }
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (access(file().c_str(), W_OK) == 0) {
        fs::permissions(dir.path(), fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    StderrLog log;
    PrefsStore store;
    EXPECT_FALSE(store.open(file()));
    const std::string text = log.take();
    fs::permissions(dir.path(), fs::perms::owner_all);

    EXPECT_THAT(text, HasSubstr(file().string()));
    EXPECT_TRUE(filesStartingWith("prefs.db.corrupt-").empty());
    store.setInt("x", 1);
    EXPECT_EQ(store.getInt("x"), 1);
}

TEST_F(PrefsStoreTest, FailedCommitIsLoggedOnceAndRetried) {
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    RawDb other(file());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE")); // another writer holds the file

    StderrLog log;
    store.setInt("a", 1);
    EXPECT_FALSE(store.commit());
    store.setInt("b", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.pendingCount(), 2u);
    EXPECT_EQ(store.getInt("a"), 1);

    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_TRUE(store.commit());
    const std::string text = log.take();

    EXPECT_EQ(countOf(text, "failed"), 1u) << text;
    EXPECT_THAT(text, HasSubstr(file().string()));
    EXPECT_THAT(text, HasSubstr("works again"));
    EXPECT_EQ(other.column("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string>{"a", "b"}));
}

// Quitting while another program briefly holds the file: the last commit waits for it rather
// than losing the frame's changes (a frame's commit would just retry on the next frame).
TEST_F(PrefsStoreTest, ClosingWaitsForABusyFile) {
    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    store.setInt("last", 1);
    RawDb other(file());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600)); // real time
        other.exec("COMMIT");
    });
    store.close();
    release.join();

    PrefsStore again;
    ASSERT_TRUE(again.open(file()));
    EXPECT_EQ(again.getInt("last"), 1);
}

// The disk refuses to grow the files (as when it is full): the commit fails, is logged with the
// path, and the game goes on with its values in memory. Run in a child so the file size limit
// stays there.
TEST_F(PrefsStoreTest, WriteFailureKeepsValuesInMemory) {
    StderrLog log;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefsStore store;
        if (!store.open(file()))
            _exit(3);
        store.setInt("before", 1);
        if (!store.commit())
            _exit(4);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 200; ++i)
            store.setInt(std::string(2000, 'k') + std::to_string(i), i);
        if (store.commit())
            _exit(5);
        if (store.getInt(std::string(2000, 'k') + "7") != 7 || store.pendingCount() != 200)
            _exit(6);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string text = log.take();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_THAT(text, HasSubstr("saving 200 changes to \"" + file().string() + "\" failed")) << text;

    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.getInt("before"), 1);
    EXPECT_EQ(store.size(), 1u); // the failed transaction left nothing half-written
}

// The game process is killed right after a frame ended; every change of the ended frames is in
// the file, the change of the unfinished frame is not.
TEST_F(PrefsStoreTest, CommittedFramesSurviveSigkill) {
    constexpr int kFrames = 50;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefsStore store;
        if (!store.open(file()))
            _exit(3);
        for (int frame = 0; frame < kFrames; ++frame) {
            store.setInt("frame" + std::to_string(frame), frame);
            store.setFloat("time", static_cast<float>(frame) / 60.f);
            if (!store.commit()) // end of the frame
                _exit(4);
        }
        store.setInt("unfinished", 1);
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    for (int frame = 0; frame < kFrames; ++frame)
        EXPECT_EQ(store.getInt("frame" + std::to_string(frame), -1), frame) << frame;
    EXPECT_EQ(store.getFloat("time"), static_cast<float>(kFrames - 1) / 60.f);
    EXPECT_FALSE(store.hasKey("unfinished"));
}

} // namespace
} // namespace gw
