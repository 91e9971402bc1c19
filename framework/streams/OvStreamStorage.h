#pragma once
// What the storage forms of object streams share: the file a stream is bound to, loading it
// (a missing file is the first use of a settings file, not an error; a file above 16 MB is
// refused), saving to it through a temporary file in the same folder, and the final save when
// the stream goes away. A form gives its document as bytes, reads them back, and reads its
// text form.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvException.h"
#include "framework/core/OvString.h"
#include "framework/streams/OvStream.h"

#include <cstdint>

class OvClassRegistration;

class OvStreamStorage : public OvStream {
public:
    // Writes the document to the named file, which becomes the stream's file, or to the
    // stream's file when name is empty; raises when it cannot.
    void save(const OvString& name);
    // The file the stream is bound to; empty when there is none.
    const OvString& fileNameGet() const noexcept { return fileName_; }

protected:
    using OvStream::OvStream;

    // Loads the file with File, else the text form; then rewinds. Called by the forms'
    // constructors, once the form is complete.
    void load(const OvString& name);
    // Writes the file when the stream is bound to it, writable, and changed or the file is
    // missing. Called by the forms' destructors; a failure is logged, never thrown.
    void finalSave() noexcept;
    // The failure again, with its code and facility, under the form's load message.
    [[noreturn]] void loadFailureThrow(const OvException& failure, const OvString& fileName) const;

    // The document's bytes, as a file receives them.
    virtual OvBinBuffer documentBytes() const = 0;
    // Reads a file's bytes into the tree.
    virtual void documentLoad(const OvBinBuffer& bytes, const OvString& fileName) = 0;
    // Reads the text form (a stream without File) into the tree; an empty text is no document.
    virtual void textLoad(const OvString& text) = 0;
    // The load message, filled with the file name and the reason.
    virtual const char16_t* loadFailurePattern() const = 0;

private:
    void fileLoad(const OvString& name);
    void fileWrite(const OvString& path) const;

    OvString fileName_;
};
