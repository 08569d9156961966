// Calling the running program to the user's attention when it is started a second time.
#pragma once

namespace tessaly {

// Restores the main window when it is minimised and brings every window that is up to the
// front, a modal one (a message box, the results window) on top, and asks for the focus. A
// window manager that refuses to move the focus still raises the window, and the task bar entry
// flashes.
void BringProgramToFront();

}  // namespace tessaly
