/*
 * Trims white space and percent-encodes text.
 */
#include "zelk/core/Strings.h"

#include <fmt/core.h>

namespace zelk {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // Text that is all white space ends here; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works byte by byte: a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The unsigned cast
    // keeps bytes above 127 from formatting as negative numbers.
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace zelk
