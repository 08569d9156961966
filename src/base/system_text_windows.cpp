#include <windows.h>

#include <filesystem>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/system_text.h"
#include "base/utf8_path.h"
#include "base/wide_text_windows.h"

namespace tessaly {
namespace {

constexpr unsigned kCp1251 = 1251;

// The system's description of an error code in the user's language, as Windows' wide text; empty
// when the system has none.
std::wstring SystemMessage(DWORD code) {
  wchar_t* message = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text(message, length);
  ::LocalFree(message);
  return text;
}

}  // namespace

std::string SystemTextToCp1251(std::string_view text) {
  const unsigned codePage = ::GetACP();
  if (codePage == kCp1251) return std::string(text);
  if (codePage == CP_UTF8) return Utf8ToCp1251(text);
  return Utf8ToCp1251(WideToUtf8(CodePageToWide(text, CP_ACP)));
}

std::string FullPath(const std::string& fileName) {
  std::error_code ignored;
  const auto absolute = std::filesystem::absolute(PathFromUtf8(fileName), ignored);
  return Utf8ToCp1251(ignored ? fileName : Utf8FromPath(absolute.lexically_normal()));
}

// The system's messages end in a full stop and a line break ("Access is denied.\r\n").
std::string SystemErrorText(int errnum) {
  const std::wstring message = SystemMessage(static_cast<DWORD>(errnum));
  if (message.empty()) return "System error " + std::to_string(errnum);
  std::string text = Utf8ToCp1251(WideToUtf8(message));
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '.' || text.back() == '\r' || text.back() == '\n')) {
    text.pop_back();
  }
  return text;
}

}  // namespace tessaly
