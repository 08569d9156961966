#include "hostile_case.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/cp1251.h"
#include "stored_values.h"
#include "xml/xml_document.h"

namespace tessaly::hostile {
namespace {

const std::string kConfig = "config.xml";

std::string Substituted(std::string line, const SpoiledFolder& folder) {
  const std::string placeholder = "{folder}";
  for (std::size_t at = line.find(placeholder); at != std::string::npos;
       at = line.find(placeholder)) {
    line.replace(at, placeholder.size(), folder.Path().string());
  }
  return line;
}

// The end of the standard error, where a sanitizer's report or Qt's last words are.
std::string Tail(const std::string& text) {
  constexpr std::size_t kShown = 4000;
  return text.size() <= kShown ? text : "..." + text.substr(text.size() - kShown);
}

// How the run ended, what it printed and the end of its standard error.
std::string Report(const DriverRun& run) {
  std::string text = run.Describe() + "\nprinted:\n";
  for (const std::string& line : run.lines) text += "  " + line + "\n";
  return text + "standard error:\n" + Tail(run.errors);
}

// A save that was cut short would end anywhere; a complete one ends with the closing line of
// the last top-level element and still holds the two sections the start-up requires.
void ExpectCompleteConfig(const SpoiledFolder& folder, const std::vector<StoredText>& stored) {
  ASSERT_TRUE(std::filesystem::is_regular_file(folder.Path(kConfig)));
  const std::string bytes = folder.Read(kConfig);
  EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\"?>\r\n")) << bytes.substr(0, 200);
  TXml document;
  document.LoadFromFile(folder.Path(kConfig).string());
  ASSERT_GT(document.Nodes.Count(), 0);
  const TXmlNode& last = *document.Nodes.NodeAt(document.Nodes.Count() - 1);
  EXPECT_TRUE(bytes.ends_with(last.ClosingTag() + "\r\n"))
      << "config.xml ends with: "
      << bytes.substr(bytes.size() - std::min<std::size_t>(80, bytes.size()));
  for (const char* section : {"config", "prices"}) {
    const TXmlNode* node = document.Nodes.NodeByName(section);
    EXPECT_TRUE(node != nullptr && node->Children.Count() > 0) << section << " holds no data";
  }
  for (const StoredText& leaf : stored) {
    const TXmlNode* node = test::ElementAt(document, leaf.path);
    ASSERT_NE(node, nullptr) << "no " << test::PathText(leaf.path) << " in the saved config.xml";
    EXPECT_EQ(Cp1251ToUtf8(AsString(node)), leaf.text) << test::PathText(leaf.path);
  }
}

void ExpectConfig(const HostileCase& hostileCase, const SpoiledFolder& folder,
                  const std::optional<std::string>& before) {
  switch (hostileCase.config) {
    case ConfigAfter::Kept: {
      const std::optional<std::string> after = Snapshot(folder, kConfig);
      if (!before) {
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path(kConfig)));
        return;
      }
      ASSERT_TRUE(after.has_value()) << "config.xml is gone";
      // Compared as a whole, not printed: the file may be large.
      EXPECT_TRUE(*after == *before) << "config.xml changed: " << before->size()
                                     << " bytes before, " << after->size() << " after";
      return;
    }
    case ConfigAfter::Saved:
      ExpectCompleteConfig(folder, hostileCase.stored);
      return;
    case ConfigAfter::SavedAsSample: {
      ExpectCompleteConfig(folder, hostileCase.stored);
      EXPECT_EQ(folder.Read(kConfig), SampleBytes(kConfig));
      return;
    }
  }
}

}  // namespace

std::string Cp1251(const std::string& utf8) {
  return Utf8ToCp1251(utf8);
}

std::size_t BigMegabytes() {
  const char* wanted = std::getenv("TESSALY_HOSTILE_BIG_MB");
  const int megabytes = wanted != nullptr ? std::atoi(wanted) : 0;
  return megabytes > 0 ? static_cast<std::size_t>(megabytes) : 100;
}

// The program must end on its own, normally and with exit code 0, having shown exactly the
// expected boxes; config.xml must be either untouched or completely rewritten, never cut short;
// and no temporary file may stay behind.
TEST_P(HostileData, EndsInOrder) {
  const HostileCase& hostileCase = GetParam();
  SpoiledFolder folder;
  hostileCase.spoil(folder);
  const std::optional<std::string> before = Snapshot(folder, kConfig);
  const std::set<std::string> names = folder.Names();

  const DriverRun run = RunDriver(TESSALY_HOSTILE_DRIVER, folder.Path(), hostileCase.limits);

  ASSERT_TRUE(!run.hung && run.exited && run.exitCode == 0) << Report(run);
  EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << Tail(run.errors);
  EXPECT_EQ(run.errors.find("runtime error:"), std::string::npos) << Tail(run.errors);
  std::vector<std::string> expected;
  for (const std::string& line : hostileCase.output) expected.push_back(Substituted(line, folder));
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(folder.Names(), names) << "a file was left behind or went missing";
  ExpectConfig(hostileCase, folder, before);
  if (hostileCase.alsoCheck) hostileCase.alsoCheck(folder);
}

}  // namespace tessaly::hostile
