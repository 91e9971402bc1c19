#pragma once
// A file-system path parsed into a root, a volume, folders, a file name and an extension,
// with five flags, and written back as text in as-is, absolute or relative form. One parser
// serves two dialects: POSIX (native: "/" separates and roots, names may hold anything but
// "/", letters compared with their case) and Windows (drives, server and device prefixes,
// "\" and "/" alike, roots and folders compared without case). File-system calls take the
// native text. A plain value for direct callers; reflected as "OvPath", and made on the heap
// by its reflected creators. No lock: one thread at a time.
//
//   OvPath settings = OvPath::createFromPath(OvPath::stdAppDataGet());
//   settings.dirAppend(u"Maker");
//   if (!settings.exists(OvString())) {
//       OvPath::pathCreate(settings.pathGet(OvReflection::OvPathFlag::Default, OvString()),
//                          OvString());
//   }
//   settings.fileNameSet(u"appSettings");
//   settings.fileExtSet(u"xml");

#include "framework/core/OvString.h"
#include "framework/core/OvStringIndexedMap.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

enum class OvPathDialect { posix, windows, native = posix };

class OvPath : public OvReflectedRc<OvPath> {
public:
    static constexpr const char16_t* ovTypeName = u"OvPath";
    // The characters that no portable name may hold.
    static constexpr const char16_t* invalidCharacters = u"\\/:*?\"|<>";

    // Bits of flagsGet.
    static constexpr std::uint32_t IsOk = 1;
    static constexpr std::uint32_t IsUNC = 2;
    static constexpr std::uint32_t IsRemote = 4;
    static constexpr std::uint32_t IsAbsolute = 8;
    static constexpr std::uint32_t HasVars = 16;

    // Empty, absolute and not ok.
    explicit OvPath(OvPathDialect dialect = OvPathDialect::native);

    static const OvClassDescriptor& classInfoGetStatic();

    // Replaces the whole value by the parse of the text; in file mode the last component is
    // the file name and extension. A failure raises and leaves the parts stored so far, not ok.
    void pathParse(const OvString& text, bool isFilePath);
    static OvPath createFromPath(const OvString& path,
                                 OvPathDialect dialect = OvPathDialect::native);
    static OvPath createFromFilePath(const OvString& path,
                                     OvPathDialect dialect = OvPathDialect::native);

    OvPathDialect dialectGet() const noexcept { return dialect_; }
    std::uint32_t flagsGet() const noexcept { return flags_; }

    // The flags and what is derived from the parts (reflected read-only properties).
    virtual bool isOk() const;
    virtual bool isUNC() const;
    virtual bool isRemote() const;
    virtual bool isRelative() const;
    virtual bool isAbsolute() const;
    virtual bool hasVars() const;
    // A file name or an extension is present.
    virtual bool isFile() const;
    virtual bool hasDirs() const;
    // The root prefix directly followed by the volume.
    virtual OvString rootGet() const;
    virtual OvString volumeGet() const;
    virtual OvStringArray dirsGet() const;
    virtual OvString fileNameGet() const;
    // Checked like every name; the empty text clears it.
    virtual void fileNameSet(const OvString& name);
    virtual OvString fileExtGet() const;
    virtual void fileExtSet(const OvString& ext);
    // The file name, then "." and the extension when there is one.
    virtual OvString fileNameExtGet() const;

    // Appends one folder: "." only leads, ".." cancels the last folder (never "~").
    void dirAppend(const OvString& name);
    void dirRemoveLast();

    // The text under OvPathFlag bits; an empty base stands for the current folder.
    OvString pathGet(std::uint32_t flags, const OvString& base) const;

    // File-system answers for the native text of the value against the base.
    bool exists(const OvString& base) const;
    bool fileExists(const OvString& base) const;
    bool dirExists(const OvString& base) const;
    // Creates every missing folder; a file where a folder must be raises.
    void pathCreate(const OvString& base) const;
    // The same for a path text, parsed in the native dialect.
    static bool exists(const OvString& path, const OvString& base);
    static bool fileExists(const OvString& path, const OvString& base);
    static bool dirExists(const OvString& path, const OvString& base);
    static void pathCreate(const OvString& path, const OvString& base);
    // One call on the text as given.
    static void fileRemove(const OvString& path);
    static void dirRemove(const OvString& path);

    static OvString cwdGet();
    static void cwdSet(const OvString& folder);

    // Standard folders (XDG on Linux), each without a trailing separator.
    static OvString stdAppPathGet();
    static OvString stdAppDataGet();
    static OvString stdLocalAppDataGet();
    static OvString stdHomeGet();
    static OvString stdDocsGet();
    static OvString stdPublicDocsGet();
    static OvString stdDownloadsGet();
    static OvString stdPublicDownloadsGet();
    static OvString stdSysRootGet();
    static OvStringArray stdDriveNamesGet();
    static OvStringArray stdDataRootsGet();

    // Raises "%s contains invalid symbols" with the label when the name holds one of the
    // invalid characters; the empty name passes.
    static void nameCheck(const OvString& name, const OvString& label);
    // Every run of invalid characters, commas and extra characters (a bracket-expression
    // body) replaced by one replacement character.
    static OvString makeSafe(const OvString& name, const OvString& extra, char16_t replacement);
    static char16_t nativeSeparatorGet();
    // The separator that the dialect writes by default.
    static char16_t separatorGet(OvPathDialect dialect);
    // Replaces each "$NAME" whose name the map holds by its value, as plain text.
    static void varsExpand(OvString& text, const OvStringIndexedMap& env);

private:
    // The reflected entries that adapt the operations to their call shapes.
    OvString separatorEntry() const;
    static OvBaseIntfPtr objectCreate(const OvString& folder, const OvString& fileName,
                                      const OvString& fileExt);
    static OvBaseIntfPtr objectFromPathCreate(const OvString& path);
    static OvBaseIntfPtr objectFromFilePathCreate(const OvString& path);
    static OvString makeSafeEntry(const OvString& name);
    static OvString makeSafeEntry(const OvString& name, const OvString& extra,
                                  const OvVariant& replacement);

    // Parsing.
    std::uint32_t rootParse(const OvString& text);
    std::uint32_t windowsRootParse(const OvString& text);
    void fileNameExtSet(const OvString& part);
    void dialectNameCheck(const OvString& name, const char16_t* label) const;

    // Text forms.
    bool isSeparator(char16_t unit) const;
    char16_t separatorFor(std::uint32_t flags, bool unc) const;
    void separatorJoin(OvString& text, char16_t separator) const;
    bool namesEqual(const OvString& a, const OvString& b) const;
    OvString expandedPathGet(std::uint32_t flags, const OvString& base) const;
    OvString asIsPathGet(std::uint32_t flags) const;
    OvString relativePathGet(std::uint32_t flags, const OvString& base) const;
    OvString absolutePathGet(std::uint32_t flags, const OvString& base) const;
    // Finishes a text: the file part, the separator a bare root keeps, a trailing separator,
    // one separator throughout. rootOnly: the text holds at most a root; rooted: that root is
    // absolute, so a separator follows it.
    void pathTailAppend(OvString& text, std::uint32_t flags, char16_t separator, bool rootOnly,
                        bool rooted) const;
    // The native text that the file-system calls take.
    OvString systemTextGet(const OvString& base) const;

    OvPathDialect dialect_;
    std::uint32_t flags_ = IsAbsolute;
    OvString root_;
    OvString volume_;
    OvStringArray dirs_;
    OvString fileName_;
    OvString fileExt_;
};
