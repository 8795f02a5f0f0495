/// The SDK library's own version.
#pragma once

#include <string_view>

namespace zelk {

/// major.minor.build.revision
inline constexpr std::string_view SDK_VERSION = "1.0.0.0";

} // namespace zelk
