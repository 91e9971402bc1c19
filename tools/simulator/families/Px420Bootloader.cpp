#include "tools/simulator/families/Px420Bootloader.h"

#include "tools/simulator/WireWriter.h"

#include <algorithm>
#include <utility>

namespace simulator {

std::vector<std::uint8_t> px420InformationEncode(const Px420BootloaderInformation& information) {
    return WireWriter()
        .u16(information.kind)
        .u32(information.typeId)
        .u16(information.reserved)
        .bytes();
}

BootloaderPersonality px420Bootloader(std::function<std::vector<std::uint8_t>()> informationBlock) {
    BootloaderPersonality personality;
    personality.rate = px420BootloaderRate;
    personality.answer = [informationBlock =
                              std::move(informationBlock)](std::vector<std::uint8_t>& pending) {
        const auto enquiries = std::count(pending.begin(), pending.end(), px420Enquiry);
        pending.clear();
        std::vector<std::uint8_t> answer;
        for (std::ptrdiff_t i = 0; i < enquiries; ++i) {
            const std::vector<std::uint8_t> block = informationBlock();
            answer.insert(answer.end(), block.begin(), block.end());
        }
        return answer;
    };
    return personality;
}

} // namespace simulator
