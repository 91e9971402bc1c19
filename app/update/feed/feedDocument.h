#pragma once
// What the three feed documents (update cast, ban list, forced-update list) share: the text
// read as XML with exactly one top-level element holding a list of entries, and strict checks
// of each element's shape, so that a typing error in a document is refused instead of being
// read as something else.
//
//   const std::int32_t result = feedListRead(text, listShape, entryShape, names,
//       [](const pugi::xml_node& entry, std::vector<OvString>& read) -> std::int32_t {
//           read.push_back(feedAttributeGet(entry, "name"));
//           return feedAccepted;
//       });

#include "app/update/feed/feedStop.h"
#include "framework/core/OvString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <pugixml.hpp>

// The results of the feed parsers: 0 accepted, any other value names the first fault found.
enum feedParseResult : std::int32_t {
    feedAccepted = 0,
    // Not well-formed XML, no top-level element, more than one, or an attribute given twice.
    feedNotXml = 1,
    // The top-level element is not the document's.
    feedWrongRoot = 2,
    // An element, attribute or text that the format does not have.
    feedUnknownContent = 3,
    // A required attribute missing, or any attribute empty.
    feedMissingAttribute = 4,
    // A number attribute that is not a decimal unsigned 32-bit number.
    feedNotUnsignedNumber = 5,
    // Two entries that the reader could not tell apart.
    feedDuplicateEntry = 6,
    // More entries in the list, or notes in an item, than a feed ever holds.
    feedTooManyEntries = 7,
    // The reader was asked to stop.
    feedStopped = 8,
};

// Far more entries than a feed lists, far fewer than the fetch's size cap admits: a document
// past them is refused before reading it costs much.
constexpr std::size_t feedEntriesMax = 65536;
// Release notes of one version, one per language.
constexpr std::size_t feedNotesMax = 256;

// The shape of one element: its name, its attributes and the one element name its children
// may have (none when null). Text between elements, other than white space, is refused.
struct feedElementShape {
    const char* name;
    std::vector<const char*> required;
    std::vector<const char*> optional;
    const char* child;
};

// Reads the text as a document whose only top-level element has the root's shape, checks each
// of its children against the entry's shape and hands it to read, in document order. The
// first result other than feedAccepted, of the checks or of read, ends the walk and is returned;
// so do more than feedEntriesMax entries and a stop the query (when given) answers.
std::int32_t feedEntriesRead(const OvString& text, const feedElementShape& rootShape,
                             const feedElementShape& entryShape,
                             const std::function<std::int32_t(const pugi::xml_node&)>& read,
                             const feedStopQuery& stopRequested);

// feedEntriesRead into a list that takes the entries only when the whole document is accepted
// and is left empty otherwise. read(element, entries) adds the element's entry to those read
// so far, or refuses it.
template <class Entry, class Read>
std::int32_t feedListRead(const OvString& text, const feedElementShape& rootShape,
                          const feedElementShape& entryShape, std::vector<Entry>& list, Read read,
                          const feedStopQuery& stopRequested) {
    list.clear();
    std::vector<Entry> entries;
    const std::int32_t result = feedEntriesRead(
        text, rootShape, entryShape,
        [&entries, &read](const pugi::xml_node& element) { return read(element, entries); },
        stopRequested);
    if (result == feedAccepted) {
        list = std::move(entries);
    }
    return result;
}

// Checks the element against the shape: name, attributes, children's names.
std::int32_t feedElementCheck(const pugi::xml_node& element, const feedElementShape& shape);
// The attribute's text; empty when it is missing. Only for an element that passed its check.
OvString feedAttributeGet(const pugi::xml_node& element, const char* name);
// Reads the attribute as a decimal unsigned 32-bit number: digits only, no sign or blank.
std::int32_t feedUnsignedAttributeGet(const pugi::xml_node& element, const char* name,
                                      std::uint32_t& value);
