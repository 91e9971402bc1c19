#pragma once
// The key index of an associative container: from a key to its item's position, under a
// total order of its own. The variant ordering cannot serve: across kinds it is not
// transitive (9 < 10, 10 < "9", yet 9 is "9") and a NaN has no place in it, and an ordered
// container given such a comparator is left undefined.
//
// Key identity:
// - numbers of every type (bool, byte, character, integers, double) are one kind, equal by
//   exact value: 1 and 1.0 are one key, 64-bit integers never round, all NaNs are one key;
// - a text that is exactly a number's text form is that number ("1" is the key 1; "1.0",
//   "01" and " 1" are texts); any other text matches only the same units, case included;
// - objects, and any other value, match as the variant's equality says (an object through
//   its "compare"). They are kept apart and tried one after the other, so an object whose
//   "compare" is no order can never unbalance the index.
// An entry holds its own copy of the key, an object through an owning reference, so a key
// object stays alive while the index may call it. Entries are reached again through the
// handle that insert returns, never by looking their key up a second time. No lock.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <variant>

class OvAssocContainerKeyIndex {
public:
    // NaN after every other number, all NaNs equivalent: a strict weak order.
    struct NumberOrder {
        bool operator()(long double a, long double b) const noexcept {
            return a < b || (std::isnan(b) && !std::isnan(a));
        }
    };
    using NumberEntries = std::map<long double, std::uint32_t, NumberOrder>;
    using TextEntries = std::map<OvString, std::uint32_t>;
    using OtherEntries = std::list<std::pair<OvVariant, std::uint32_t>>;
    // Stays valid until its own entry is erased.
    using Entry =
        std::variant<NumberEntries::iterator, TextEntries::iterator, OtherEntries::iterator>;

    // The position stored for the key, if the index holds it. A key object's "compare" may
    // throw; nothing changes then.
    std::optional<std::uint32_t> positionFind(const OvVariant& key) const;
    // Enters a key that positionFind does not find.
    Entry insert(const OvVariant& key, std::uint32_t position);
    // Removes the entry. An object key's copy is handed back rather than released here, so
    // that its last release runs no code while the caller is half way through a change.
    [[nodiscard]] OvVariant erase(const Entry& entry) noexcept;
    static void positionSet(const Entry& entry, std::uint32_t position) noexcept;

private:
    NumberEntries numbers_;
    TextEntries texts_;
    OtherEntries others_;
};
