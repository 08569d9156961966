// The system's own words for the file failures the tests meet, as the program's messages end in
// them: strerror's on POSIX, FormatMessageW's on Windows (where wine words them its own way).
#pragma once

#include <string>

namespace tessaly::test {

std::string NoSuchFileText();    // a file that is not there
std::string FolderAsFileText();  // a folder opened as a file

}  // namespace tessaly::test
