#pragma once
// The one failure of the writer: a workbook beyond the format's limits or a file that could not be
// written. The message is meant for the user as it stands.

#include <stdexcept>
#include <string>
#include <utility>

namespace xls {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A workbook within the limits whose file could not be written: the caller may tell it in its
// own words, with the system's reason.
class WriteError : public Error {
public:
    WriteError(const std::string& message, std::string reason) : Error(message), reason_(std::move(reason)) {}
    const std::string& reasonGet() const { return reason_; }

private:
    std::string reason_;
};

} // namespace xls
