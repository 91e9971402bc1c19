#pragma once
// A save of the program's own screens code run into a named file: its file dialog answered with
// the file, and any message box (a failed write, an overwrite question) taken as a failure.
//
//   exampleSave(folder / "PX420-demo.px420", [&] { px420SessionSave(session, serial, name); });

#include <filesystem>
#include <functional>

// True when the save wrote the file without a word; a file already there is replaced.
bool exampleSave(const std::filesystem::path& file, const std::function<void()>& save);
