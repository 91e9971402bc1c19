#include "framework/streams/OvStreamTypeSymbols.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvEnumerationIntf.h"
#include "framework/reflection/OvVariantType.h"
#include "framework/streams/OvStreamXmlText.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace OvStreamTypeSymbols {

namespace {

// The symbols, by type code.
const std::vector<std::string>& symbolsGet() {
    static const std::vector<std::string> symbols = [] {
        const OvEnumerationIntfPtr types = OvVariantType::instanceGet();
        std::vector<std::string> byType;
        for (std::uint32_t type = 0; type <= OvVariant::VAR_VARIANT_COLLECTION; ++type) {
            byType.push_back(OvStreamXmlText::toXml(types->valueSymbolGet(OvVariant(type))));
        }
        return byType;
    }();
    return symbols;
}

} // namespace

const std::string& symbolGet(std::uint32_t type) {
    const std::vector<std::string>& symbols = symbolsGet();
    if (type >= symbols.size()) {
        OvException::Throw(u"Could not find value index in enumeration 'OvVariantType'");
    }
    return symbols[type];
}

// A document names the same few types thousands of times: found by their hash.
std::uint32_t typeGet(const char* symbol) {
    static const std::unordered_map<std::string_view, std::uint32_t> types = [] {
        std::unordered_map<std::string_view, std::uint32_t> byName;
        const std::vector<std::string>& symbols = symbolsGet();
        for (std::uint32_t type = 0; type < symbols.size(); ++type) {
            byName.emplace(symbols[type], type);
        }
        return byName;
    }();
    const auto found = types.find(symbol);
    if (found != types.end()) {
        return found->second;
    }
    return OvVariantType::instanceGet()->valueGet(OvStreamXmlText::fromXml(symbol)).asULong();
}

} // namespace OvStreamTypeSymbols
