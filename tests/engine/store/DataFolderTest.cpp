#include "engine/store/DataFolder.h"

#include "engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, ChoosesOverrideThenXdgThenHome) {
    struct Case {
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/run", "/xdg", "/home/p", "/srv/run"},
        {"relative/dir", "/xdg", "/home/p", "relative/dir"},
        {"", "/xdg", "/home/p", "/xdg/gravewatch"},
        {"", nullptr, "/home/p", "/home/p/.local/share/gravewatch"},
        {"", "", "/home/p", "/home/p/.local/share/gravewatch"},
        {"", "xdg/relative", "/home/p", "/home/p/.local/share/gravewatch"}, // relative XDG is ignored
        {"", nullptr, nullptr, ""},
        {"", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.overrideDir) + " | " + (c.xdg ? c.xdg : "(unset)") + " | " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DataFolder::resolve(c.overrideDir, c.xdg, c.home), fs::path(c.expected));
    }
}

TEST(DataFolder, EnsureCreatesNestedFoldersAndRefusesFiles) {
    test::TempFolder tmp;
    const fs::path nested = tmp / "a" / "b" / "gravewatch";
    EXPECT_TRUE(DataFolder::ensure(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(DataFolder::ensure(nested)); // already there

    const fs::path file = tmp / "plain-file";
    std::ofstream(file) << "x";
    EXPECT_FALSE(DataFolder::ensure(file));
    EXPECT_FALSE(DataFolder::ensure(file / "below"));
    EXPECT_FALSE(DataFolder::ensure({}));
}

} // namespace
} // namespace gw
