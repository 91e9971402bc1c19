#pragma once
// Opens a settings file as a readable and writable XML stream that saves itself when it goes.
// A file that cannot be read as one (damaged, truncated, not XML) never stops the program: it
// is logged, kept beside as "<name>.damaged" for the user, and the stream starts empty, so
// that the next save writes a sound file with the values in force.
//
//   settingsStream_ = settingsFileOpen(userDataXmlPathGet(u"appSettings"));

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

OvStreamIntfPtr settingsFileOpen(const OvString& path);
