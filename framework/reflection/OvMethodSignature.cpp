#include "framework/reflection/OvMethodSignature.h"

#include "framework/reflection/OvMethodSignatureCatalogue.h"

const OvMethodSignature::Table& OvMethodSignature::tableGet() {
    // Rebuilt from the start on the next call when a fill throws.
    static const Table table = [] {
        Table filled;
        tableFill(filled);
        return filled;
    }();
    return table;
}

const OvString& OvMethodSignature::textGet(std::int32_t id) {
    const Table& table = tableGet();
    const auto found = table.find(id);
    return found == table.end() ? OvString::null() : found->second;
}

OvString& OvMethodSignature::textAdd(Table& table, std::int32_t id) {
    return table[id];
}

void OvMethodSignature::tableFill(Table& table) {
    for (const OvSignatureCatalogue::Entry& entry : OvSignatureCatalogue::entries) {
        textAdd(table, entry.id) = OvString(entry.text);
    }
}
