/// Small text helpers of the SDK.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// Safe as a value in a URL's query.
std::string PercentEncode(std::string_view text);

} // namespace zelk
