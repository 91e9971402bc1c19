#pragma once
// The two families' data files: type 0 TelmoOne, 1 PX420, with the id a file's header names,
// the extension (without the dot, compared with its case) and the description its filter
// shows. Type 3 stands for both families where a dialog offers both.
//
//   if (dataFileExtIsKnown(path.fileExtGet())) { ... }

#include "framework/core/OvString.h"

#include <cstdint>
#include <optional>

using dataFileType = std::int32_t;

inline constexpr dataFileType dataFileTypeTelmoOne = 0;
inline constexpr dataFileType dataFileTypePx420 = 1;
// The end of the table: no family.
inline constexpr dataFileType dataFileTypeNone = 2;
inline constexpr dataFileType dataFileTypeBoth = 3;

// The extension of type 0 or 1; the empty text for any other type.
OvString dataFileExtGet(dataFileType type);
// The id that names the type in a file's header; the empty text for any other type.
OvString dataFileIdGet(dataFileType type);
// The filter list of type 0 or 1, or of both (3) with the preferred type's entry first
// (table order when the preferred type is neither).
OvString dataFileFilterGet(dataFileType type, dataFileType preferred);
// True for the exact extension of type 0 or 1.
bool dataFileExtIsKnown(const OvString& ext);
// The type whose extension, or whose header id, is the text exactly.
std::optional<dataFileType> dataFileTypeOfExt(const OvString& ext);
std::optional<dataFileType> dataFileTypeOfId(const OvString& id);
