#include "app/data/files/dataFileType.h"

#include "app/data/files/fileFilterTexts.h"

#include <array>

namespace {

struct dataFileTypeEntry {
    const char16_t* id;
    const char16_t* ext;
    const char16_t* desc;
};

constexpr std::array<dataFileTypeEntry, 2> dataFileTypes = {{
    {u"ONE", u"telmoOne", u"TELMO ONE data"},
    {u"PX420", u"px420", u"PX420 data"},
}};

bool isFamily(dataFileType type) {
    return type == dataFileTypeTelmoOne || type == dataFileTypePx420;
}

OvString entryFilterGet(dataFileType type) {
    const dataFileTypeEntry& entry = dataFileTypes[static_cast<std::size_t>(type)];
    return descFilterGet(entry.ext, entry.desc);
}

template <class Field> std::optional<dataFileType> typeFind(const OvString& text, Field field) {
    for (std::size_t i = 0; i < dataFileTypes.size(); ++i) {
        if (text == dataFileTypes[i].*field) {
            return static_cast<dataFileType>(i);
        }
    }
    return std::nullopt;
}

} // namespace

OvString dataFileExtGet(dataFileType type) {
    return isFamily(type) ? OvString(dataFileTypes[static_cast<std::size_t>(type)].ext)
                          : OvString();
}

OvString dataFileIdGet(dataFileType type) {
    return isFamily(type) ? OvString(dataFileTypes[static_cast<std::size_t>(type)].id) : OvString();
}

OvString dataFileFilterGet(dataFileType type, dataFileType preferred) {
    if (isFamily(type)) {
        return entryFilterGet(type);
    }
    if (type != dataFileTypeBoth) {
        return OvString();
    }
    const dataFileType first =
        preferred == dataFileTypePx420 ? dataFileTypePx420 : dataFileTypeTelmoOne;
    return entryFilterGet(first) + entryFilterGet(1 - first);
}

bool dataFileExtIsKnown(const OvString& ext) {
    return dataFileTypeOfExt(ext).has_value();
}

std::optional<dataFileType> dataFileTypeOfExt(const OvString& ext) {
    return typeFind(ext, &dataFileTypeEntry::ext);
}

std::optional<dataFileType> dataFileTypeOfId(const OvString& id) {
    return typeFind(id, &dataFileTypeEntry::id);
}
