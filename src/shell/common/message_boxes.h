// The program's message boxes: the fatal start-up error, the warning of the calculation and the
// default error handler. Each is modal for the whole application, centred on the screen, and
// has one OK button that both Enter and Escape press. Texts are Windows-1251.
#pragma once

#include <string>

namespace tessaly {

// "Error" box. The caller ends the start-up once it returns.
void ShowFatalError(const std::string& message);
// "Warning" box.
void ShowWarning(const std::string& message);
// The default error handler: a box captioned with the application title that shows the message
// of a failure nobody caught, with a full stop added where WithFullStop adds one.
void ShowDefaultError(const std::string& message);

// The message with "." appended when it is not empty and its last byte lies above ".".
std::string WithFullStop(std::string message);

}  // namespace tessaly
