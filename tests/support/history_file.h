// A look into a history file with SQLite itself, past the store: what the tests build by hand
// and what they check that the store does not show.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly::test {

// Runs statements on the file (created when missing); throws when SQLite fails.
void ExecuteSql(const std::string& fileName, const std::string& sql);
// The first column of the first row as text, empty when there is none.
std::string SqlText(const std::string& fileName, const std::string& sql);

}  // namespace tessaly::test
