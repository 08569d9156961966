// The system's texts, wide or in the ANSI code page, as the program's Windows-1251: a folder named
// in Russian, paths in Windows' form and the system's own words (FormatMessageW's) in a file
// message. The words differ between Windows and wine and between languages, so the tests take
// them from the system and check what the program makes of them.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/system_text.h"
#include "base/utf8_path.h"
#include "base/wide_text_windows.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

// The system's description as FormatMessageW gives it, line break and full stop included.
std::string RawSystemText(DWORD code) {
  wchar_t text[512];
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, text, 512, nullptr);
  return Utf8ToCp1251(WideToUtf8({text, length}));
}

std::string Cwd() {
  return Utf8ToCp1251(Utf8FromPath(std::filesystem::current_path()));
}

std::string AnsiText(const std::wstring& wide) {
  std::string ansi(wide.size() * 2, '\0');
  const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                           static_cast<int>(wide.size()), ansi.data(),
                                           static_cast<int>(ansi.size()), nullptr, nullptr);
  ansi.resize(static_cast<std::size_t>(length));
  return ansi;
}

bool RussianUserLanguage() {
  return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

TEST(FailureMessages, FileErrorsGiveTheFullPathAndTheCause) {
  const std::string notFound = SystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RawSystemText(ERROR_FILE_NOT_FOUND).rfind(notFound, 0), 0u) << notFound;
  EXPECT_EQ(std::string(FileOpenError("config.xml", ERROR_FILE_NOT_FOUND).what()),
            "Cannot open file \"" + Cwd() + "\\config.xml\". " + notFound);
  EXPECT_EQ(
      std::string(FileCreateError("data/../config.xml", ERROR_ACCESS_DENIED).what()),
      "Cannot create file \"" + Cwd() + "\\config.xml\". " + SystemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(FullPath("C:/Windows/./System32/../win.ini"), "C:\\Windows\\win.ini");
}

// FormatMessageW ends its texts in a full stop and CR LF; a code without a text gets its number.
TEST(FailureMessages, CauseEndsWithoutFullStop) {
  for (const DWORD code :
       {DWORD{ERROR_FILE_NOT_FOUND}, DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_SHARING_VIOLATION},
        DWORD{ERROR_DISK_FULL}, DWORD{ERROR_WRITE_PROTECT}, DWORD{0}}) {
    const std::string text = SystemErrorText(static_cast<int>(code));
    ASSERT_FALSE(text.empty()) << code;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
  EXPECT_EQ(SystemErrorText(0x2000'0000), "System error 536870912");
}

// The euro sign is in both Western and Cyrillic ANSI code pages, at different bytes; omega is in
// neither. The Cyrillic letter stays only where the ANSI code page holds it.
TEST(SystemText, AnsiTextBecomesWindows1251AndWhatItCannotHoldAQuestionMark) {
  const bool cyrillicAnsi = ::GetACP() == 1251;
  EXPECT_EQ(SystemTextToCp1251(AnsiText(L"\u20AC \u0426 \u03A9")),
            cyrillicAnsi ? "€ Ц ?"_cp1251 : "€ ? ?"_cp1251);
}

TEST(SystemText, FileMessageNamesAFolderOfCyrillicName) {
  const test::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path("Цены игрока");
  std::filesystem::create_directory(folder);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const std::string message = FileCreateError("config.xml", ERROR_ACCESS_DENIED).what();
  std::filesystem::current_path(previous);
  EXPECT_EQ(message, Utf8ToCp1251("Cannot create file \"" + scratch.File("Цены игрока") +
                                  "\\config.xml\". ") +
                         SystemErrorText(ERROR_ACCESS_DENIED));
}

// Windows and wine word it differently; both in Russian for a Russian user.
TEST(SystemText, ErrorTextOfARussianLocaleReadsRight) {
  if (!RussianUserLanguage()) GTEST_SKIP() << "the user's language is not Russian";
  const std::string text = SystemErrorText(ERROR_ACCESS_DENIED);
  EXPECT_TRUE(text == "Отказано в доступе"_cp1251 || text == "Доступ запрещён"_cp1251)
      << Cp1251ToUtf8(text);
}

}  // namespace
}  // namespace tessaly
