// The error the last failed system call left in errno, as a std::error_code.
#pragma once

#include <cerrno>
#include <system_error>

namespace eng {

inline std::error_code lastSystemError() { return {errno, std::generic_category()}; }

}  // namespace eng
