#pragma once
// The closed set of call shapes of reflected members and their canonical texts:
// instance-method ids 0 to 238, class-method ids 32001 to 32141. The texts and shapes are
// generated into OvMethodSignatureCatalogue.h.

#include "framework/core/OvString.h"

#include <cstdint>
#include <map>

class OvMethodSignature {
public:
    using Table = std::map<std::int32_t, OvString>;

    static constexpr std::int32_t instanceFirst = 0;
    static constexpr std::int32_t instanceLast = 238;
    static constexpr std::int32_t classFirst = 32001;
    static constexpr std::int32_t classLast = 32141;

    static constexpr bool isInstanceSignature(std::int32_t id) noexcept {
        return id >= instanceFirst && id <= instanceLast;
    }
    static constexpr bool isClassSignature(std::int32_t id) noexcept {
        return id >= classFirst && id <= classLast;
    }

    // The process-wide table, filled on first use (once, even when threads race).
    static const Table& tableGet();
    // The text of the id, or the empty text for an id outside the catalogue.
    static const OvString& textGet(std::int32_t id);
    // The entry of the id, inserted empty when absent.
    static OvString& textAdd(Table& table, std::int32_t id);
    // Inserts the text of every id.
    static void tableFill(Table& table);
};
