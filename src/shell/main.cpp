#include "shell/application.h"

// Whatever happened, the program ends with exit code 0.
int main(int argc, char** argv) {
  try {
    return tessaly::Tessaly(argc, argv);
  } catch (...) {
    return 0;
  }
}
