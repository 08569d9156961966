/*
 * Saves TXml documents over real files on POSIX and checks what is left on disk: the bytes, the
 * mode bits, the links and the folder's entries. Document builds what is saved and Saved the bytes
 * expected from it, so contents are compared with the serializer's own output. Cases that need a
 * size limit or another user run in a forked child, which reports back only by its exit code; the
 * parent then inspects the files.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "base/failure.h"
#include "base/utf8_path.h"
#include "failure_matcher.h"
#include "file_bytes.h"
#include "scratch_folder.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::FailsWith;

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

const std::string kOld =
    "<?xml version=\"1.0\"?>\r\n<config>\r\n  <price>1</price>\r\n</config>\r\n";

// The tests pass prices other than 1, so the saved bytes differ from kOld and a replaced file can
// be told from an untouched one.
std::unique_ptr<TXml> Document(int price) {
  auto document = std::make_unique<TXml>();
  document->LoadFromBytes(kOld);
  SetInteger(document->Nodes.NodeAt(0)->Children.NodeByName("price"), price);
  return document;
}

std::string Saved(int price) {
  return Document(price)->SaveToString();
}

// The mask drops the file type bits that st_mode also carries. A failed stat is recorded as a test
// failure and gives 0, as status starts zeroed.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status.st_mode & 07777;
}

// Runs the action in a child process and gives its exit code: for what must not touch this
// process, a changed user or a file size limit.
int InChild(const std::function<int()>& action) {
  const pid_t child = ::fork();
  // _exit ends the child on the spot, without flushing inherited stdio buffers or running exit
  // handlers, so it never goes on into the remaining tests.
  if (child == 0) ::_exit(action());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137,
  // which no outcome code below equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// These serve as exit codes, so they must stay within 0 to 255; 3 is taken by AsNobody for a
// failed change of user.
constexpr int kSaved = 0, kFailed = 1, kOtherError = 2;

// Turns exceptions into codes, because one that left an action in a child would unwind past _exit
// into the test runner's copy there.
int SaveReporting(TXml& document, const std::string& file, const std::string& expectedMessage) {
  try {
    document.SaveToFile(file);
    return kSaved;
  } catch (const Failure& failure) {
    return failure.what() == expectedMessage ? kFailed : kOtherError;
  } catch (...) {
    return kOtherError;
  }
}

TEST(FileSave, KeepsThePermissionBits) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  Document(3)->SaveToFile(file);
  EXPECT_EQ(ModeOf(file), 0640u);

  // The umask belongs to the whole process, so it is pinned for one save and put back. With 022 a
  // new file asked for as 0666 comes out as 0644.
  const mode_t mask = ::umask(022);
  Document(4)->SaveToFile(folder.File("new.xml"));
  ::umask(mask);
  EXPECT_EQ(ModeOf(folder.File("new.xml")), 0644u);
  EXPECT_EQ(ReadBytes(folder.File("new.xml")), Saved(4));
}

TEST(FileSave, WritesThroughSymbolicLinks) {
  ScratchFolder folder;
  fs::create_directory(folder.Path() / "real");
  const std::string target = folder.File("real/config.xml");
  const std::string link = folder.File("config.xml");
  WriteBytes(target, kOld);
  fs::create_symlink("real/config.xml", PathFromUtf8(link));  // relative to the link's folder

  Document(5)->SaveToFile(link);
  EXPECT_TRUE(fs::is_symlink(PathFromUtf8(link)));
  EXPECT_EQ(ReadBytes(target), Saved(5));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"config.xml", "real"}));

  // A link whose target does not exist yet: the save has to create the target and leave the link a
  // link.
  const std::string dangling = folder.File("dangling.xml");
  fs::create_symlink(folder.Path("real/new.xml"), PathFromUtf8(dangling));
  Document(6)->SaveToFile(dangling);
  EXPECT_TRUE(fs::is_symlink(PathFromUtf8(dangling)));
  EXPECT_EQ(ReadBytes(folder.File("real/new.xml")), Saved(6));
}

TEST(FileSave, AFolderInPlaceOfTheFileFailsAndStaysAsItWas) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  fs::create_directory(PathFromUtf8(file));
  WriteBytes(folder.File("config.xml/inside"), "kept");
  auto document = Document(7);
  EXPECT_THAT([&] { document->SaveToFile(file); },
              FailsWith("Cannot create file \"" + file + "\". Is a directory"));
  EXPECT_TRUE(fs::is_directory(PathFromUtf8(file)));
  EXPECT_EQ(ReadBytes(folder.File("config.xml/inside")), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
}

TEST(FileSave, AMissingFolderFails) {
  ScratchFolder folder;
  const std::string file = folder.File("none/config.xml");
  auto document = Document(8);
  EXPECT_EQ(SaveReporting(*document, file,
                          "Cannot create file \"" + file + "\". No such file or directory"),
            kFailed);
}

// A disk that fills midway: the write stops at a file size limit, and the old file must
// survive whole, without a temporary file left beside it.
TEST(FileSave, AWriteFailingMidwayLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld);

  // The prices alone make about 389 KB, over twenty times the 16384 bytes allowed below, so the
  // write is sure to hit the limit partway.
  TXml big;
  std::string bytes = "<config>";
  for (int i = 0; i < 20000; ++i) bytes += "<price>" + std::to_string(i) + "</price>";
  big.LoadFromBytes(bytes + "</config>");

  const int outcome = InChild([&] {
    const rlimit limit{16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ kills the process at the limit; once ignored, the write fails with EFBIG
    // instead, which gives the "File too large" that is expected.
    std::signal(SIGXFSZ, SIG_IGN);
    return SaveReporting(big, file, "Cannot create file \"" + file + "\". File too large");
  });
  EXPECT_EQ(outcome, kFailed);
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
}

// Permission bits do not stop root, so these run as an ordinary user in a child process.
class FileAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // Opens the folder to the other user, so that a refused save is due to the file's own mode and
    // not to the folder's.
    fs::permissions(folder.Path(), fs::perms::all);
  }
  static int AsNobody(const std::function<int()>& action) {
    return InChild([&] {
      // The group goes first: after setuid has given up root, setgid would no longer be permitted.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
      return action();
    });
  }
  // Must be declared before file, whose initializer calls it.
  ScratchFolder folder;
  std::string file = folder.File("config.xml");
};

// The folder lets anyone rename over the file, so the refusal has to come from the file's own
// permissions.
TEST_F(FileAccess, AReadOnlyFileIsNotReplaced) {
  WriteBytes(file, kOld);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  auto document = Document(9);
  EXPECT_EQ(AsNobody([&] {
              return SaveReporting(*document, file,
                                   "Cannot create file \"" + file + "\". Permission denied");
            }),
            kFailed);
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
}

// With the folder at 0755 and owned by root, the child cannot create a file beside the old one;
// the save can only succeed by writing into the existing file.
TEST_F(FileAccess, AWritableFileInAReadOnlyFolderIsStillSaved) {
  WriteBytes(file, kOld);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  auto document = Document(10);
  EXPECT_EQ(AsNobody([&] { return SaveReporting(*document, file, ""); }), kSaved);
  EXPECT_EQ(ReadBytes(file), Saved(10));
}

TEST_F(FileAccess, AnUnreadableFileCannotBeLoaded) {
  WriteBytes(file, kOld);
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  EXPECT_EQ(AsNobody([&] {
              TXml document;
              try {
                document.LoadFromFile(file);
              } catch (const Failure& failure) {
                // kFailed needs both the exact message and a document still empty after the failed
                // load.
                const bool expected =
                    failure.what() == "Cannot open file \"" + file + "\". Permission denied";
                return expected && document.Nodes.Count() == 0 ? kFailed : kOtherError;
              }
              return kSaved;
            }),
            kFailed);
}

}  // namespace
}  // namespace tessaly
