#pragma once
// The TelmoOne example files: the demo instrument's live readings, one a second, appended to
// the screen's table and chart as the screen appends them and saved through its own save.

#include <filesystem>

// True when every file was written into the folder.
bool telmoOneExamplesWrite(const std::filesystem::path& folder);
