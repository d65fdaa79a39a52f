// Where tests find the built game and its sources. Tests run side by side, so they write to neither.
#pragma once

#include <string>

namespace tessaral {

std::string BuiltGameFolder();
std::string DataSourceFolder();

}  // namespace tessaral
