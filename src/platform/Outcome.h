/// How a request to an outside service ended.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct Outcome {
    enum class Status { Succeeded, Failed, Canceled };

    static Outcome Failure(std::string error, int code = 0) { return {Status::Failed, std::move(error), code}; }
    static Outcome Cancellation() { return {Status::Canceled, "canceled"}; }

    bool Succeeded() const { return status == Status::Succeeded; }
    bool Canceled() const { return status == Status::Canceled; }

    Status status = Status::Succeeded;
    std::string error = {};
    int errorCode = 0; ///< The service's own.
};

/// Runs once. The result means something only after a success.
template <class... Result>
using Completion = std::function<void(const Outcome&, const Result&...)>;

} // namespace platform
