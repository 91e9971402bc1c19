#pragma once
// One operating-system file, named by a path and opened with OvFileFlag bits: positioned reads
// and writes of raw bytes, little-endian integers, length-prefixed strings and byte buffers
// (binary form) or of text tokens (Text form). Sharing follows the flags through flock: an
// Exclusive opener excludes every other opener of the same file and is excluded by them.
// Reflected as "OvFile". No lock: one thread at a time.
//
//   OvFile file(path, OvReflection::OvFileFlag::Read | OvReflection::OvFileFlag::Text);
//   if (file.open()) {
//       const OvString text = file.readAllAsString();
//   }

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>

class OvFile : public OvReflectedRc<OvFile> {
public:
    static constexpr const char16_t* ovTypeName = u"OvFile";

    // A closed file object; Append in the flags adds Write.
    OvFile(const OvString& name, std::uint32_t flags);
    // Closes an open file; a failing close is logged, not raised.
    ~OvFile() override;
    OvFile(const OvFile&) = delete;
    OvFile& operator=(const OvFile&) = delete;

    static const OvClassDescriptor& classInfoGetStatic();
    // A heap object in an owning pointer: the reflected "new".
    static OvBaseIntfPtr create(const OvString& name, std::uint32_t flags);

    // Opens per the flags; true when open afterwards. Failures are reported by the result
    // and kept as the recent error; a file opened with neither Read nor Write is refused.
    // Never waits for a FIFO's other end: without a writer a FIFO opens for reading at once
    // (and reads its end), without a reader it is refused for writing (ENXIO).
    bool open();
    // True when the open file is a regular file (not a FIFO, device, socket or folder).
    bool regularGet() const;
    // Closes an open file; a failing close raises the OS error and leaves the object closed.
    void close();
    // Move the position from the start, from the current position, or from the end; each
    // returns the new position from the start.
    std::int64_t seek(std::uint64_t offset);
    std::int64_t seekRelative(std::int64_t delta);
    std::int64_t seekEnd(std::uint64_t distance);
    // Deletes the named file, which must be closed.
    void remove();

    // Deletes the file at the path.
    static void remove(const OvString& path);
    // File name with extension, file name alone, and extension, of a file path.
    static OvString nameExtGet(const OvString& path);
    static OvString nameGet(const OvString& path);
    static OvString extGet(const OvString& path);
    // Replaces the whole file at the path by the bytes: written to a new file in the same
    // folder, flushed, then renamed over the old one and the folder flushed, so a reader never
    // sees a partial file. An existing file's permission bits are kept. A path that is a
    // symbolic link keeps being one: the file it leads to is replaced. Temporaries of the same
    // file left by processes that ended mid-save are removed first.
    static void contentsReplace(const OvString& path, const OvBinBuffer& bytes);

    // Properties. The writers of name, flags and delimiters refuse an open file.
    virtual OvString nameGet() const;
    virtual void nameSet(const OvString& name);
    virtual bool openedGet() const;
    // True when the last raw read delivered fewer bytes than asked.
    virtual bool eofGet() const;
    virtual std::uint64_t lengthGet() const;
    // Needs Write; leaves the position at the new end.
    virtual void lengthSet(const std::uint64_t& length);
    virtual std::int64_t offsetGet() const;
    // "'name': system text" of the last failed call's code.
    virtual OvString recentErrorStringGet() const;
    virtual std::uint32_t flagsGet() const;
    // Stored as given: Append does not add Write here.
    virtual void flagsSet(const std::uint32_t& flags);
    virtual OvString delimitersGet() const;
    virtual void delimitersSet(const OvString& delimiters);

    // Raw transfers at the position: the raw forms only record a failure, the checked forms
    // raise it. Each returns the bytes moved.
    std::uint64_t dataReadRaw(void* destination, std::uint64_t count);
    std::uint64_t dataRead(void* destination, std::uint64_t count);
    std::uint64_t dataWriteRaw(const void* source, std::uint64_t count);
    std::uint64_t dataWrite(const void* source, std::uint64_t count);

    // Typed reads; 0, the empty text or the empty buffer when too few bytes came.
    std::int32_t int8Read();
    std::uint32_t uint8Read();
    std::int32_t int16Read();
    std::uint32_t uint16Read();
    std::int32_t int32Read();
    std::uint32_t uint32Read();
    std::int64_t int64Read();
    std::uint64_t uint64Read();
    OvString stringRead();
    OvBinBuffer binBufferRead();
    // The whole file from the position (empty when it cannot come whole from there); a failed
    // read raises, and a file too large for one buffer is refused.
    OvString readAllAsString();
    OvBinBuffer readAllAsBinBuffer();

    // Typed writes; each returns the bytes written (text form: the characters of the number).
    std::uint64_t int8Write(std::int32_t value);
    std::uint64_t uint8Write(std::uint32_t value);
    std::uint64_t int16Write(std::int32_t value);
    std::uint64_t uint16Write(std::uint32_t value);
    std::uint64_t int32Write(std::int32_t value);
    std::uint64_t uint32Write(std::uint32_t value);
    std::uint64_t int64Write(std::int64_t value);
    std::uint64_t uint64Write(std::uint64_t value);
    std::uint64_t stringWrite(const OvString& text);
    std::uint64_t binBufferWrite(const OvBinBuffer& buffer);
    // Whole-content writes: every byte is written or the failure raises.
    std::uint64_t writeAllAsBinBuffer(const OvBinBuffer& buffer);
    std::uint64_t writeAllAsString(const OvString& text);

private:
    void openCheck() const;
    void closedCheck() const;
    bool isText() const;
    // Records the errno of a failed positioning or size call and raises it.
    [[noreturn]] void osFailureThrow() const;
    std::int64_t positionMove(std::int64_t distance, int whence);

    // The transfer of one call: the errno of its failure, or 0, goes to error.
    std::uint64_t bytesRead(void* destination, std::uint64_t count, int& error);
    std::uint64_t bytesWrite(const void* source, std::uint64_t count, int& error);
    // Writes all of the bytes or raises.
    std::uint64_t bytesWriteAll(const void* source, std::uint64_t count);

    OvString textTokenRead();
    bool isDelimiter(ovU8 byte) const;
    template <class Stored, class Result> Result numberRead();
    template <class Stored, class Value> std::uint64_t numberWrite(Value value);
    // The 32-bit count of a binary record, or false when it did not come whole; refuses a
    // count beyond the bytes left in the file.
    bool recordCountRead(std::uint32_t& count);

    OvString name_;
    std::uint32_t flags_;
    OvString delimiters_;
    mutable std::uint32_t recentError_ = 0;
    bool eof_ = false;
    int fd_ = -1;
};
