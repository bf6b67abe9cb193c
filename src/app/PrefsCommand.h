#pragma once
// The `prefs` command: reads and changes the saved progress from the shell, on the same file
// as the game (<dataDir>/prefs.db).
//
//   list                      every record as "key<TAB>kind<TAB>value", sorted by key
//   get KEY                   the value alone; an absent key prints nothing on standard output
//   set KEY int|float VALUE   VALUE must be a whole 32-bit int, or a finite float
//   erase-all                 removes every record
//
// Floats are printed in their shortest form that reads back to the same float.
// Exit status: 0 done; 1 the command could not be done (absent key, bad kind or value, the
// file cannot be opened or written); 2 the command line is wrong (unknown command, wrong
// number of arguments). On 1 and 2 nothing is changed and a message goes to standard error.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace gw {

// `args` are the words after "prefs".
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir);
// The same, writing to the given streams (for tests).
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err);

} // namespace gw
