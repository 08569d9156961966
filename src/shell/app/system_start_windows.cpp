/*
 * Connects the output to the console of the starting process and moves to the program's folder
 * when only that one holds config.xml; a step that fails leaves things as they were.
 */
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "shell/app/system_start.h"

namespace tessaly {
namespace {

// The longest path the wide Windows calls take.
constexpr DWORD kMaxPath = 32768;

std::filesystem::path ProgramFolder() {
  std::wstring file(kMaxPath, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), kMaxPath);
  // A length equal to the buffer's size means a truncated path; the empty result makes
  // EnterDataFolder stay put.
  if (length == 0 || length == kMaxPath) return {};
  file.resize(length);
  return std::filesystem::path(file).parent_path();
}

}  // namespace

void UseStartingTerminal() {
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  // A usable handle means redirected output, as in "tessaly --version > out.txt", which reopening
  // would divert.
  if (output != nullptr && output != INVALID_HANDLE_VALUE) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}

void EnterDataFolder() {
  std::error_code error;
  if (std::filesystem::exists(L"config.xml", error)) return;
  const std::filesystem::path folder = ProgramFolder();
  if (folder.empty() || !std::filesystem::exists(folder / L"config.xml", error)) return;
  std::filesystem::current_path(folder, error);
}

}  // namespace tessaly
