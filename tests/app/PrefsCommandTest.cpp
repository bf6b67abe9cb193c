/*
 * Runs the preferences command as a function against a store in a temporary folder and checks its
 * exit status, output and error text. Each call gets fresh streams, so what one call leaves for
 * the next lies in the folder alone. Status 0 means done, 1 that a well-formed request could not
 * be met, and 2 that the command line itself was wrong. Some tests open the same database through
 * PrefsStore, to show that command and game share one format.
 */
#include "app/PrefsCommand.h"

#include "engine/store/PrefsStore.h"
#include "engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gw {
namespace {

struct Outcome {
    // Starts at a value that no test expects, so an outcome that was never filled in cannot pass
    // for a success.
    int status = -1;
    std::string out;
    std::string err;
};

class PrefsCommandTest : public ::testing::Test {
protected:
    Outcome run(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        testing::internal::CaptureStderr(); // the store's own log lines
        Outcome o;
        o.status = runPrefsCommand(args, dir.path(), out, err);
        // Ends the capture and drops its text. GoogleTest allows one stderr capture at a time, so
        // this must follow each CaptureStderr, and run cannot be called inside another capture.
        testing::internal::GetCapturedStderr();
        o.out = out.str();
        o.err = err.str();
        return o;
    }
    // Keeps the output only; a test that cares about the status or the error text calls run
    // itself.
    std::string list() { return run({"list"}).out; }

    test::TempFolder dir;
};

TEST_F(PrefsCommandTest, SetGetAndListRoundTrip) {
    EXPECT_EQ(run({"set", "TotalDoller", "int", "500"}).status, 0);
    EXPECT_EQ(run({"set", "sensivity", "float", "0.1"}).status, 0);
    // The lowest 32-bit integer, under a key that contains a space.
    EXPECT_EQ(run({"set", "Star 0", "int", "-2147483648"}).status, 0);
    EXPECT_EQ(run({"set", "Total Time Played", "float", "3"}).status, 0);

    const Outcome money = run({"get", "TotalDoller"});
    EXPECT_EQ(money.status, 0);
    EXPECT_EQ(money.out, "500\n");
    EXPECT_EQ(money.err, "");
    // Floats print in their shortest exact form.
    EXPECT_EQ(run({"get", "sensivity"}).out, "0.1\n");
    EXPECT_EQ(run({"get", "Total Time Played"}).out, "3\n");

    // Rows come in byte order: capitals before small letters, and the space in "Total Time Played"
    // before the "D" of "TotalDoller". Tabs separate the columns, so spaces in keys stay readable.
    EXPECT_EQ(list(), "Star 0\tint\t-2147483648\n"
                      "Total Time Played\tfloat\t3\n"
                      "TotalDoller\tint\t500\n"
                      "sensivity\tfloat\t0.1\n");
}

TEST_F(PrefsCommandTest, SetReplacesTheKindAndTheGameSeesIt) {
    ASSERT_EQ(run({"set", "k", "int", "3"}).status, 0);
    ASSERT_EQ(run({"set", "k", "float", "2.5"}).status, 0);
    // A single row remains: the second set replaced the integer instead of adding a float beside
    // it.
    EXPECT_EQ(list(), "k\tfloat\t2.5\n");

    PrefsStore store;
    ASSERT_TRUE(store.open(dir / "prefs.db"));
    EXPECT_EQ(store.getFloat("k"), 2.5f);
}

TEST_F(PrefsCommandTest, ReadsWhatTheGameWrote) {
    {
        // The inner block closes the store before the command opens the same file.
        PrefsStore store;
        ASSERT_TRUE(store.open(dir / "prefs.db"));
        store.setFloat("third", 1.f / 3.f);
        store.commit();
    }
    // Eight digits are the fewest that read back as the same float as 1/3.
    EXPECT_EQ(run({"get", "third"}).out, "0.33333334\n");
}

TEST_F(PrefsCommandTest, AbsentKeyPrintsNothingAndFails) {
    // Another key is stored first, so the failure comes from the missing key and not from an empty
    // store.
    run({"set", "present", "int", "1"});
    const Outcome o = run({"get", "absent"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("absent"), std::string::npos) << o.err;
}

TEST_F(PrefsCommandTest, BadKindOrValueChangesNothing) {
    ASSERT_EQ(run({"set", "k", "int", "7"}).status, 0);
    const std::string before = list();
    // The integers lie one step outside the 32-bit range at either end, and 1e39 is beyond the
    // largest float, about 3.4e38. The key "new" does not exist yet, so a refused set that still
    // created it would show up in the final listing.
    const std::vector<std::vector<std::string>> bad = {
        {"set", "k", "bool", "1"},         {"set", "k", "INT", "1"},
        {"set", "k", "int", "12x"},        {"set", "k", "int", ""},
        {"set", "k", "int", "2147483648"}, {"set", "k", "int", "-2147483649"},
        {"set", "k", "int", "1.5"},        {"set", "k", "int", " 1"},
        {"set", "k", "float", "1.5.2"},    {"set", "k", "float", "nan"},
        {"set", "k", "float", "inf"},      {"set", "k", "float", "1e39"},
        {"set", "k", "float", ""},         {"set", "new", "float", "abc"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[2] + " '" + args[3] + "'");
        const Outcome o = run(args);
        EXPECT_EQ(o.status, 1);
        EXPECT_FALSE(o.err.empty());
        EXPECT_EQ(o.out, "");
    }
    EXPECT_EQ(list(), before);
}

TEST_F(PrefsCommandTest, WrongCommandLinesAreUsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {}, {"frob"}, {"get"}, {"get", "a", "b"}, {"set", "k", "int"}, {"list", "extra"}, {"erase-all", "now"},
    };
    for (const auto& args : bad) {
        const Outcome o = run(args);
        // The guard matters for the empty command line, which has no first word to print.
        EXPECT_EQ(o.status, 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_NE(o.err.find("usage:"), std::string::npos);
    }
}

TEST_F(PrefsCommandTest, EraseAllEmptiesTheStore) {
    run({"set", "a", "int", "1"});
    run({"set", "b", "float", "2"});
    EXPECT_EQ(run({"erase-all"}).status, 0);
    EXPECT_EQ(list(), "");
    // An erased key answers like one that was never set.
    EXPECT_EQ(run({"get", "a"}).status, 1);
}

TEST_F(PrefsCommandTest, ACorruptStoreIsReportedWithWhereItWent) {
    const std::filesystem::path file = dir / "prefs.db";
    { std::ofstream(file) << "this is not a database, only some text that is long enough to fill a header"; }
    const Outcome o = run({"list"});
    // A damaged file does not fail the command: it lists the fresh, empty store and reports the
    // damage on the error stream.
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "");
    std::filesystem::path movedTo;
    // Searches by prefix because the rest of the name is not fixed; rfind with position 0 matches
    // only at the start.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) movedTo = entry.path();
    ASSERT_FALSE(movedTo.empty()) << "the bad file is kept aside";
    EXPECT_NE(o.err.find("not a usable database"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(file.string()), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(movedTo.string()), std::string::npos) << o.err;

    // The fresh store that took its place is clean: nothing more is said.
    EXPECT_EQ(run({"list"}).err, "");
}

TEST_F(PrefsCommandTest, UnusableDataFolderFails) {
    const std::filesystem::path file = dir / "not-a-folder";
    { std::ofstream(file) << "x"; }
    std::ostringstream out;
    std::ostringstream err;
    testing::internal::CaptureStderr();
    // Called directly because run passes the temporary folder, while this test needs a path that
    // is an ordinary file.
    const int status = runPrefsCommand({"set", "a", "int", "1"}, file, out, err);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
}

} // namespace
} // namespace gw
