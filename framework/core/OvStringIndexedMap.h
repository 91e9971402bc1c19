#pragma once
// The framework's ordered dictionary: named OvVariant values in insertion order, reached by
// exact name or by index. Deleting an item moves every later item down by one. Names are
// looked up through their cached 64-bit hash and then compared unit by unit, so two names
// with equal hashes remain two items. Items under the empty name are reached by index only,
// and any number of them may exist. Every operation holds the map's own lock, and every read
// returns a copy, so a map can be shared between threads. The map's own name only appears in
// its error messages.
//
//   OvStringIndexedMap items(u"Numbers");
//   items.itemAddOrValueSet(u"A", 1, true);      // index 0
//   const OvVariant a = items.valueGet(u"A");

#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <map>
#include <vector>

class OvStringIndexedMap {
public:
    // What the lookups return when they find nothing.
    static constexpr std::uint32_t npos = ovNpos;

    // An empty map; name may be empty, which selects the messages without a map part.
    explicit OvStringIndexedMap(const OvString& name);
    OvStringIndexedMap(const OvStringIndexedMap&) = delete;
    // Replaces every item by a copy of the other map's items, at the same indexes; this map
    // keeps its own name. Copying a map onto itself changes nothing.
    OvStringIndexedMap& operator=(const OvStringIndexedMap& other);

    // The map's own name, fixed at construction.
    const OvString& mapNameGet() const noexcept { return name_; }

    bool isEmpty() const;
    // Items under the empty name included.
    std::uint32_t countGet() const;

    // The index of the item of that name, or npos; the empty name is never found.
    std::uint32_t itemFind(const OvString& name) const;
    // The same for a name of 8-bit text, widened byte by byte without building a string: the
    // first length bytes, or all up to the zero byte when length is 0 or reaches past it.
    std::uint32_t itemFind(const char* name, std::uint32_t length) const;
    bool itemExists(const OvString& name) const;

    // Appends a new item and returns its index. An existing name raises "Item '%s' already
    // exists in '%s'" when throwIfExists is set (the map unchanged), else its value is
    // replaced in place and its index returned. An empty name always appends.
    std::uint32_t itemAddOrValueSet(const OvString& name, const OvVariant& value,
                                    bool throwIfExists);
    // Assigns the value of the named item; "Item '%s' does not exist in '%s'" when absent.
    void valueSet(const OvString& name, const OvVariant& value);

    // Refuses an index not below the count with the range error.
    void itemDelete(std::uint32_t index);
    // An absent name raises the not-found error when mustExist, else is ignored.
    void itemDelete(const OvString& name, bool mustExist);
    // Removes every item; the map's name stays and the next add gets index 0.
    void clear();

    // The non-empty names in index order.
    OvStringArray namesGet() const;
    // Refuse an index not below the count with the range error.
    OvString nameGet(std::uint32_t index) const;
    OvVariant valueGet(std::uint32_t index) const;
    // "Item '%s' does not exist in '%s'" when absent.
    OvVariant valueGet(const OvString& name) const;

private:
    struct Node {
        OvString name;
        std::uint32_t index;
        OvVariant value;
    };
    using NodePtr = OvSharedPtr<Node>;
    // Hash of a non-empty name to its node; equal hashes of different names share a key.
    using NameIndex = std::multimap<std::uint64_t, NodePtr>;

    // The node of a non-empty name, or null. The lock is held by the caller.
    Node* nodeFind(const OvString& name) const;
    Node* existingNodeGet(const OvString& name) const;
    // Appends without looking for the name. The lock is held by the caller.
    std::uint32_t append(const OvString& name, const OvVariant& value);
    void indexCheck(std::uint32_t index) const;
    void deleteAt(std::uint32_t index);
    [[noreturn]] void itemErrorThrow(const char16_t* withMapName, const char16_t* withoutMapName,
                                     const OvString& itemName) const;

    mutable OvCriticalSection lock_;
    const OvString name_;
    NameIndex nameIndex_;
    std::vector<NodePtr> items_;
};
