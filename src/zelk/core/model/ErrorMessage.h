/// The body of a failed request.
#pragma once

#include <string>

namespace zelk {

struct ErrorMessage {
    std::string message;
};

} // namespace zelk
