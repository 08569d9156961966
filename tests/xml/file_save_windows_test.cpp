// Saving over a file on Windows: the folder in the way, attributes kept, read-only files, files
// held open by another program. The system's words are taken from it (they differ between
// Windows and wine).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/utf8_path.h"
#include "base/wide_text_windows.h"
#include "failure_matcher.h"
#include "file_bytes.h"
#include "io/atomic_file.h"
#include "scratch_folder.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::FailsWith;
using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

const std::string kOld =
    "<?xml version=\"1.0\"?>\r\n<config>\r\n  <price>1</price>\r\n</config>\r\n";

std::unique_ptr<TXml> Document(int price) {
  auto document = std::make_unique<TXml>();
  document->LoadFromBytes(kOld);
  SetInteger(document->Nodes.NodeAt(0)->Children.NodeByName("price"), price);
  return document;
}

std::string CreateMessage(const std::string& file, DWORD error) {
  return "Cannot create file \"" + Utf8ToCp1251(file) + "\". " +
         SystemErrorText(static_cast<int>(error));
}

DWORD AttributesOf(const std::string& file) {
  return ::GetFileAttributesW(Utf8ToWide(file).c_str());
}

// A handle of another program on the file, sharing it only as `share` says; sharing is a matter
// of handles, so one of this process stands for it.
class HeldOpen {
 public:
  HeldOpen(const std::string& file, DWORD access, DWORD share)
      : handle_(::CreateFileW(Utf8ToWide(file).c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(FileSave, AFolderInPlaceOfTheFileFailsAndStaysAsItWas) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  std::filesystem::create_directory(folder.Path("config.xml"));
  WriteBytes(folder.Path("config.xml") / "inside", "kept");
  auto document = Document(7);
  EXPECT_THAT([&] { document->SaveToFile(file); },
              FailsWith(CreateMessage(file, ERROR_ACCESS_DENIED)));
  EXPECT_EQ(ReadBytes(folder.Path("config.xml") / "inside"), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
}

TEST(FileSave, AMissingFolderFails) {
  ScratchFolder folder;
  const std::string file = Utf8FromPath(folder.Path("none") / "config.xml");
  auto document = Document(8);
  EXPECT_THAT([&] { document->SaveToFile(file); },
              FailsWith(CreateMessage(file, ERROR_PATH_NOT_FOUND)));
}

// The new file takes the old one's attributes; a new file is not left hidden as the temporary
// file was.
TEST(FileSave, KeepsTheAttributes) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);
  ASSERT_TRUE(::SetFileAttributesW(Utf8ToWide(file).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  Document(3)->SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), Document(3)->SaveToString());
  EXPECT_NE(AttributesOf(file) & FILE_ATTRIBUTE_HIDDEN, 0u);

  Document(4)->SaveToFile(folder.File("new.xml"));
  EXPECT_EQ(AttributesOf(folder.File("new.xml")) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"config.xml", "new.xml"}));
}

TEST(FileSave, KeepsThePermissionBits) {
  GTEST_SKIP() << "Windows files have no permission bits; their attributes are kept instead";
}
TEST(FileSave, WritesThroughSymbolicLinks) {
  GTEST_SKIP() << "a symbolic link needs a privilege on Windows, and MinGW cannot make one";
}
// A disk that fills midway, on the small file system that the test suite mounts over the folder
// named in TESSALY_FULL_DISK from outside wine (where the host lets it: as root): the old file
// must survive whole, without a temporary file left beside it.
TEST(FileSave, AWriteFailingMidwayLeavesTheOldFile) {
  constexpr unsigned long long kSmallDisk = 1 << 20;
  const char* const folder = std::getenv("TESSALY_FULL_DISK");
  ULARGE_INTEGER room{};
  if (folder == nullptr ||
      !::GetDiskFreeSpaceExW(Utf8ToWide(folder).c_str(), &room, nullptr, nullptr) ||
      room.QuadPart > kSmallDisk) {
    GTEST_SKIP() << "no small file system over the test's folder (mounting one needs root)";
  }
  const std::string file = std::string(folder) + "/config.xml";
  WriteBytes(file, kOld);
  TXml big;
  std::string bytes = "<config>";
  while (bytes.size() < 2 * room.QuadPart) bytes += "<price>123456789</price>";
  big.LoadFromBytes(bytes + "</config>");

  EXPECT_THAT([&] { big.SaveToFile(file); }, FailsWith("Cannot create file \"" + FullPath(file) +
                                                       "\". " + SystemErrorText(ERROR_DISK_FULL)));
  EXPECT_EQ(ReadBytes(file), kOld);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder))) {
    names.push_back(Utf8FromPath(entry.path().filename()));
  }
  EXPECT_EQ(names, std::vector<std::string>{"config.xml"});
  std::filesystem::remove(PathFromUtf8(file));
}

TEST(FileAccess, AReadOnlyFileIsNotReplaced) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);
  ASSERT_TRUE(::SetFileAttributesW(Utf8ToWide(file).c_str(), FILE_ATTRIBUTE_READONLY));
  auto document = Document(9);
  EXPECT_THAT([&] { document->SaveToFile(file); },
              FailsWith(CreateMessage(file, ERROR_ACCESS_DENIED)));
  EXPECT_THAT([&] { CheckReplaceable(file); }, FailsWith(CreateMessage(file, ERROR_ACCESS_DENIED)));
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
  ::SetFileAttributesW(Utf8ToWide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A program that lets others only read the file keeps it from being replaced; one that lets
// others write and delete it, as this program's own reads do, does not.
TEST(FileAccess, AFileHeldOpenByAnotherProgramIsReplacedOnlyIfItLetsOthersWrite) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);
  {
    const HeldOpen reader(file, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.held());
    auto document = Document(5);
    EXPECT_THAT([&] { document->SaveToFile(file); },
                FailsWith(CreateMessage(file, ERROR_SHARING_VIOLATION)));
    EXPECT_THAT([&] { CheckReplaceable(file); },
                FailsWith(CreateMessage(file, ERROR_SHARING_VIOLATION)));
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
  }
  const HeldOpen sharing(file, GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  ASSERT_TRUE(sharing.held());
  Document(6)->SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), Document(6)->SaveToString());
}

TEST(FileAccess, AFileHeldOpenWithoutSharingCannotBeLoaded) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);
  const HeldOpen writer(file, GENERIC_WRITE, 0);
  ASSERT_TRUE(writer.held());
  TXml document;
  EXPECT_THAT([&] { document.LoadFromFile(file); },
              FailsWith("Cannot open file \"" + Utf8ToCp1251(file) + "\". " +
                        SystemErrorText(ERROR_SHARING_VIOLATION)));
  EXPECT_EQ(document.Nodes.Count(), 0);
}

TEST(FileAccess, AWritableFileInAReadOnlyFolderIsStillSaved) {
  GTEST_SKIP() << "a folder that refuses new files needs its security descriptor changed, which "
                  "wine does not enforce";
}

}  // namespace
}  // namespace tessaly
