// The driver's command language: a line in, a line of JSON out.
#pragma once

#include <string>

namespace vellory {

class Driver;

/// A bad command changes nothing and is answered with an error.
std::string runCommand(Driver& driver, const std::string& line);

} // namespace vellory
