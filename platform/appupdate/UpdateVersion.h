#pragma once
// Version texts compared number by number ("1.10" is newer than "1.9"; "1.2" equals "1.2.0").
// Only digits and dots are a version: anything else has no order and is refused.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace appupdate {

class UpdateVersion {
public:
    // Nothing when the text is empty, holds anything but digits and dots, or has an empty part.
    static std::optional<UpdateVersion> parse(std::string_view text);

    std::strong_ordering operator<=>(const UpdateVersion& other) const;
    bool operator==(const UpdateVersion& other) const { return (*this <=> other) == 0; }

private:
    explicit UpdateVersion(std::vector<std::uint64_t> parts) : parts_(std::move(parts)) {}
    std::vector<std::uint64_t> parts_;
};

} // namespace appupdate
