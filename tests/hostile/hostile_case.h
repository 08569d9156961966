// One hostile case: how it spoils the sample data, what the program must show, and what must
// become of config.xml. Every case runs the driver in a fresh folder as a process of its own,
// so that a crash, a hang or a file-size limit is seen from outside.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_run.h"
#include "spoiled_folder.h"

namespace tessaly::hostile {

enum class ConfigAfter {
  Kept,           // byte for byte as before the run (a folder in its place stays a folder)
  Saved,          // a complete new file that loads with its settings
  SavedAsSample,  // the same, and byte for byte the sample config.xml
};

// A leaf of the saved config.xml and the text it must hold (UTF-8).
struct StoredText {
  std::vector<std::string> path;
  std::string text;
};

struct HostileCase {
  std::string name;
  std::function<void(const SpoiledFolder&)> spoil;
  // The driver's lines, in order; "{folder}" stands for the working folder's full path.
  std::vector<std::string> output;
  ConfigAfter config;
  std::vector<StoredText> stored = {};
  DriverLimits limits = {};
  std::function<void(const SpoiledFolder&)> alsoCheck = {};
};

inline void PrintTo(const HostileCase& hostileCase, std::ostream* out) {
  *out << hostileCase.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  return info.param.name;
}

class HostileData : public ::testing::TestWithParam<HostileCase> {};

// The driver's lines, with the program's texts in UTF-8.
inline const std::string kMainUp = "MAIN UP";
inline const std::string kStayedOpen = "STAYED OPEN";
inline std::string Box(const std::string& caption, const std::string& text) {
  return "BOX " + caption + " | " + text;
}
// The fatal start-up box and the default error handler's box (whose text has its full stop).
inline std::string FatalBox(const std::string& text) {
  return Box("Error", text);
}
inline std::string ErrorBox(const std::string& text) {
  return Box("Tessaly", text);
}

inline std::string NotFound(const std::string& file) {
  return "Файл " + file + " необходимый для работы программы, не найден.";
}
inline std::string NoData(const std::string& file) {
  return "Файл " + file + " не содержит в себе необходимых для работы программы данных.";
}
inline std::string NotAnInteger(const std::string& text) {
  return "'" + text + "' is not a valid integer value.";
}

// One NUL byte, which ends a C string: spelt once, so that no "\0" in a literal is cut short.
inline const std::string kNul(1, '\0');

// Windows-1251 bytes of a UTF-8 source text, for spoiling a file with Russian.
std::string Cp1251(const std::string& utf8);

// The size of the large cases in MB: 100, or TESSALY_HOSTILE_BIG_MB where it is set.
std::size_t BigMegabytes();

}  // namespace tessaly::hostile
