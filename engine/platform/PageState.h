#pragma once

#include <functional>
#include <string>

namespace engine {

/// Lets a browser page read the running game's state: the page's wallop_page_state() returns what
/// describe gives (one line of JSON, as a headless run prints last), for tests and tools driving the
/// page. Replaces an earlier one; an empty function withdraws it. Nothing asks on the desktop.
void PublishPageState(std::function<std::string()> describe);

/// Tells the page that the game has stopped and with which exit code (the page keeps its last
/// frame and says so when the code is not 0). Returns exitCode.
int ReportRunEnded(int exitCode);

}  // namespace engine
