#pragma once
// The PX420 example files: the demo instrument's stored series, downloaded as the program
// decodes them and saved through the screen's own save.

#include <filesystem>

// True when every file was written into the folder.
bool px420ExamplesWrite(const std::filesystem::path& folder);
