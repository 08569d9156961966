/*
 * Handles the terminal side of a start with the standard library alone, so it needs no
 * QApplication. AnswerCommandLine stops at the first argument it knows and tells the caller to
 * end; HintDataFolder only writes to its stream and leaves the start-up to go on.
 */
#include "shell/app/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

constexpr std::string_view kHelp =
    "Usage: tessaly [--help | --version]\n"
    "\n"
    "Tessaly works out the cost, yield and profit of crafting shot consumables.\n"
    "It reads config.xml, recipes.xml and items.xml from the working folder and\n"
    "saves the prices into config.xml when its window closes.\n"
    "\n"
    "The menu entry starts it through tessaly-desktop, which prepares the data\n"
    "folder ~/.local/share/tessaly and starts Tessaly there.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

constexpr const char* kDataFiles[] = {"config.xml", "recipes.xml", "items.xml"};

// The folder that tessaly-desktop prepares, by the XDG rule it follows.
std::string LauncherDataFolder() {
  // An empty XDG_DATA_HOME counts as unset; with "/data" the result is "/data/tessaly".
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
    return std::string(data_home) + "/tessaly";
  }
  const char* home = std::getenv("HOME");
  // Without HOME a literal "~" stays in the path, which is only printed, never opened.
  return std::string(home ? home : "~") + "/.local/share/tessaly";
}

}  // namespace

bool AnswerCommandLine(int argc, char** argv, std::ostream& out) {
  // Unknown arguments are passed over, so "--foo --version" still prints the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kHelp;
      return true;
    }
    if (argument == "--version") {
      // TESSALY_VERSION must be a string literal, since it is joined to its neighbours at compile
      // time.
      out << "tessaly " TESSALY_VERSION "\n"
          << "Copyright (c) 2026 Tessaly Developers. MIT License.\n";
      return true;
    }
  }
  return false;
}

void HintDataFolder(std::ostream& err) {
  std::string missing;
  for (const char* file : kDataFiles) {
    std::error_code error;
    // With an error code the check does not throw, and a file that cannot be examined counts as
    // missing.
    if (std::filesystem::exists(file, error)) continue;
    missing += missing.empty() ? "" : ", ";
    missing += file;
  }
  if (missing.empty()) return;
  std::error_code error;
  err << "tessaly: missing from the working folder "
      << std::filesystem::current_path(error).string() << ": " << missing << "\n"
      << "tessaly: Tessaly reads its data files from the folder it is started in.\n"
      << "tessaly: tessaly-desktop prepares the data folder " << LauncherDataFolder()
      << " from the sample data and starts Tessaly there.\n";
}

}  // namespace tessaly
