/*
 * Prepares the terminal before anything prints, and enters the data folder before the hint checks
 * which files the working folder lacks.
 */
#include <iostream>

#include "shell/app/application.h"
#include "shell/app/command_line.h"
#include "shell/app/system_start.h"

// Whatever happened, the program ends with exit code 0.
int main(int argc, char** argv) {
  try {
    tessaly::UseStartingTerminal();
    if (tessaly::AnswerCommandLine(argc, argv, std::cout)) return 0;
    tessaly::EnterDataFolder();
    tessaly::HintDataFolder(std::cerr);
    return tessaly::Tessaly(argc, argv);
  } catch (...) {
    return 0;
  }
}
