#pragma once
#include <exception>
#include <string>

namespace engine {

// "type: message" of a caught exception, for console lines that name the error.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace engine
