#pragma once
// The one failure of the writer: a workbook beyond the format's limits or a file that could not be
// written. The message is meant for the user as it stands.

#include <stdexcept>

namespace xls {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace xls
