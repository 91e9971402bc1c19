#include "app/data/files/fileBytesSave.h"

#include "framework/core/Exception.h"
#include "framework/system/OvFile.h"

bool fileBytesSave(const OvString& path, const std::string& bytes, OvString& reason) {
    try {
        OvFile::contentsReplace(path, OvBinBuffer(reinterpret_cast<const ovU8*>(bytes.data()),
                                                  static_cast<std::uint32_t>(bytes.size())));
    } catch (const Exception& error) {
        reason = error.Message();
        return false;
    }
    return true;
}
