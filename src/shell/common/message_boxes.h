// The program's message boxes: the fatal start-up error, the warning of the calculation, the
// default error handler, its two boxes about config.xml and the price history's notice. Each is
// modal for the whole application and centred on the screen; all but the question after a failed
// save have one OK button that both Enter and Escape press. Texts are Windows-1251.
#pragma once

#include <exception>
#include <string>

class QMessageBox;

namespace tessaly {

// "Error" box. The caller ends the start-up once it returns.
void ShowFatalError(const std::string& message);
// "Warning" box.
void ShowWarning(const std::string& message);
// The default error handler: a box captioned with the application title that shows the message
// of a failure nobody caught, with a full stop added where WithFullStop adds one.
void ShowDefaultError(const std::string& message);

// The text the default error handler shows for a failure.
std::string DefaultErrorText(const std::exception& failure);

// What the user chose after the settings could not be saved at close.
enum class FailedSaveAnswer { Retry, CloseWithoutSaving, Stay };
// The default error handler's box for a failure of the save at close, which asks whether to try
// the save again, to end without saving, leaving config.xml as it is, or to stay. Staying is the
// default button and Escape's, as closing the box is: a close left unanswered is abandoned.
FailedSaveAnswer AskAfterFailedSave(const std::string& message);
// Told once at start-up when config.xml cannot be replaced: the message of the failure that the
// save at close would meet, and under it `consequences` (SettingsNotKeptMessage).
void ShowSettingsCannotBeSaved(const std::string& message, const std::string& consequences);

// A box captioned with the application title, with a warning icon, that tells what became of the
// price history: the file could not serve, and the program goes on without it.
void ShowHistoryNotice(const std::string& message);

// A box of a short text is as narrow as the text, and the frame elides a longer title: the box
// is made wide enough for its whole title beside the frame's buttons.
void KeepTitleWhole(QMessageBox& box);

// The message with "." appended when it is not empty and its last byte lies above ".".
std::string WithFullStop(std::string message);

}  // namespace tessaly
