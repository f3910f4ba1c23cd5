// The program's run, from the main window's load to the end of its event
// loop: the one entry of the program, and of the tests that start it whole.
#pragma once

#include <functional>

class QApplication;

namespace tavolux::shell {

class Form1;

// Loads and shows the main window, keeps the work when the session ends
// (see Form1::KeepWorkForSessionEnd), runs the event loop and returns its
// exit code. `started` runs once the window is shown.
int RunProgram(QApplication& app, const std::function<void(Form1&)>& started = {});

}  // namespace tavolux::shell
