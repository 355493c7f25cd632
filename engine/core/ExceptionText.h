#pragma once
#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

// "type: message" of a caught exception, for console lines that name the error.
std::string DescribeException(const std::exception_ptr& error);
// The source spelling of a type ("game::PuzzleCtrl"), for console lines.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine
