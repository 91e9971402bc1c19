#include "platform/xls/SharedStrings.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/BiffText.h"

#include <algorithm>

namespace xls {

namespace {

constexpr std::size_t kStringHeaderSize = 3; // unit count and option byte
constexpr std::size_t kExtSstMaxBuckets = 128;
constexpr std::size_t kExtSstMinBucketSize = 8;
constexpr std::size_t kExtSstMaxBucketSize = 0xFFFF;

// Where a bucket of EXTSST starts: its stream position and its offset inside its record.
struct BucketStart {
    std::uint32_t streamPosition;
    std::uint16_t recordOffset;
};

// Writes SST data, opening a CONTINUE record whenever the current one is full.
class SstRecords {
public:
    explicit SstRecords(ByteBuffer& out) : out_(out), recordStart_(recordBegin(out, RecordType::Sst)) {}

    void countsAppend(std::uint32_t references, std::uint32_t unique) {
        out_.u32(references);
        out_.u32(unique);
    }

    BucketStart stringAppend(std::u16string_view given) {
        std::u16string storage;
        std::u16string_view text = wellFormedText(given, storage);
        const std::uint8_t option = textOption(text);
        const std::size_t unitSize = option == kOptionCompressed ? 1 : 2;
        if (room() < kStringHeaderSize + unitSize)
            continueBegin();
        const BucketStart start{static_cast<std::uint32_t>(out_.size()),
                                static_cast<std::uint16_t>(out_.size() - recordStart_)};
        out_.u16(static_cast<std::uint16_t>(text.size()));
        out_.u8(option);
        for (;;) {
            const std::size_t units = fittingUnits(text, room() / unitSize);
            textUnitsAppend(out_, text.substr(0, units), option);
            text.remove_prefix(units);
            if (text.empty())
                return start;
            continueBegin();
            out_.u8(option);
        }
    }

    void end() { recordEnd(out_, recordStart_); }

private:
    std::size_t room() const { return kMaxRecordData - (out_.size() - recordStart_ - 4); }

    void continueBegin() {
        recordEnd(out_, recordStart_);
        recordStart_ = recordBegin(out_, RecordType::Continue);
    }

    // As many units as fit, without parting a surrogate pair between two records.
    static std::size_t fittingUnits(std::u16string_view text, std::size_t capacity) {
        if (text.size() <= capacity)
            return text.size();
        return capacity > 0 && highSurrogate(text[capacity - 1]) ? capacity - 1 : capacity;
    }

    ByteBuffer& out_;
    std::size_t recordStart_;
};

void extSstAppend(ByteBuffer& out, std::size_t bucketSize, const std::vector<BucketStart>& buckets) {
    const std::size_t start = recordBegin(out, RecordType::ExtSst);
    out.u16(static_cast<std::uint16_t>(bucketSize));
    for (const auto& bucket : buckets) {
        out.u32(bucket.streamPosition);
        out.u16(bucket.recordOffset);
        out.u16(0);
    }
    recordEnd(out, start);
}

} // namespace

std::uint32_t SharedStrings::indexOf(std::u16string_view text) {
    ++references_;
    const auto [found, added] = indices_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (added)
        strings_.push_back(text);
    return found->second;
}

std::size_t SharedStrings::sizeBound() const {
    constexpr std::size_t kCountsSize = 8;
    constexpr std::size_t kRecordHeaderSize = 4;
    constexpr std::size_t kExtSstBucketSize = 8;
    // A string's header, or the option byte of a carried-on part, never shares a record.
    std::size_t data = kCountsSize;
    for (const std::u16string_view text : strings_)
        data += kStringHeaderSize + 2 * text.size();
    const std::size_t records = 2 * (data / (kMaxRecordData - kStringHeaderSize - 1) + 1);
    return data + records * (kRecordHeaderSize + 1) + kRecordHeaderSize + 2 +
           (kExtSstMaxBuckets + 1) * kExtSstBucketSize;
}

void SharedStrings::append(ByteBuffer& out) const {
    const std::size_t bucketSize = std::clamp(strings_.size() / kExtSstMaxBuckets + 1, kExtSstMinBucketSize,
                                              kExtSstMaxBucketSize);
    std::vector<BucketStart> buckets;
    SstRecords records(out);
    records.countsAppend(references_, static_cast<std::uint32_t>(strings_.size()));
    for (std::size_t index = 0; index < strings_.size(); ++index) {
        const BucketStart start = records.stringAppend(strings_[index]);
        if (index % bucketSize == 0)
            buckets.push_back(start);
    }
    records.end();
    extSstAppend(out, bucketSize, buckets);
}

} // namespace xls
