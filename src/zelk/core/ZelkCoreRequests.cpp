// The core's transports, which end every request in a result or an error report.
#include "zelk/core/ZelkCoreBase.h"

#include "platform/Clock.h"

namespace zelk {

void ZelkCoreBase::Transmit(Call call, bool forceAuthen) {
    // Both refusals reach the error callback before this method returns. The network is tested
    // first, so a caller that is offline and logged out gets NO_NETWORK.
    if (!IsOnline()) return Fail(call, status::NO_NETWORK, "Network is not available");
    // Login and config requests pass false here, since they have to work before there is a token.
    if (forceAuthen && !IsLoggedIn())
        return Fail(call, status::NOT_LOGGED_IN, call.form ? "Not Logged" : "Zelk is not Init");

    call.request.SetTimeout(requestTimeOut);
    const std::string token = session.Token();
    // Built before the call is moved into the handler below. Later code only tests whether the
    // form pointer is null and does not read the form.
    auto request = call.form ? call.request.ToMultiPartRequest(*call.form, token) : call.request.ToWebRequest(token);
    http->Send(std::move(request), [core = engine::Handle<ZelkCoreBase>(this),
                                    call = std::move(call)](const platform::HttpResponse& response) {
        // An answer that arrives after the core has gone is dropped, along with its callbacks.
        if (core) core->Receive(call, response);
    });
}

void ZelkCoreBase::Receive(const Call& call, const platform::HttpResponse& response) {
    try {
        LogRequestInfo(call.request, response.status);
        if (!response.Succeeded())
            ReceiveFailure(call, response);
        else if (call.onBody)
            call.onBody(response.body);
    } catch (const std::exception& exception) {
        // Exceptions from the caller's own success callback land here too, so its error callback
        // can run after the success callback has done part of its work.
        Fail(call, status::HANDLER_FAILED, exception.what());
        LogException(exception);
    }
}

void ZelkCoreBase::ReceiveFailure(const Call& call, const platform::HttpResponse& response) {
    // A form upload reports no 401, and treats a lost connection and maintenance like any other failure.
    const bool plain = call.form == nullptr;
    // Status 0 means that no answer came, so there is no body to decode.
    if (plain && response.status == 0) return Fail(call, status::CONNECTION_ERROR, "Connection Error");

    // Empty if the body is not an error record, hence the fallback texts below.
    const auto error = ZelkSerializer::Deserialize<ErrorMessage>(response.body, GetResolver());
    if (response.status == status::UNAUTHORIZED) {
        if (plain) Fail(call, status::UNAUTHORIZED, "Unauthorized");
        // The token goes first, so that the core counts as logged out while the login is on its
        // way. Login spends an attempt and does nothing once none are left.
        session.SetToken("");
        Login();
    } else if (plain && response.status == status::MAINTENANCE) {
        const std::string message = error ? error->message : "";
        // This branch drops the token but starts no login of its own.
        session.SetToken("");
        OnMaintain().Emit(message);
        Fail(call, status::MAINTENANCE, message);
    } else {
        const std::string message = error ? error->message : FailureText(response);
        Fail(call, response.status, message);
        LogError(message);
    }
}

void ZelkCoreBase::Fail(const Call& call, std::int64_t code, const std::string& message) {
    InvokeErrorCallback(call.request, code, message, call.onError);
}

void ZelkCoreBase::InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t code, const std::string& message,
                                       const ErrorCallback& errorCallback) {
    // The signal and the callback are guarded separately, so a throwing listener cannot keep the
    // callback from running. SendBeforeQuit relies on that to count its reports down.
    Guarded([&] { OnApiError().Emit(requestInfo.GetApiUrl(), code, message); });
    if (errorCallback) Guarded([&] { errorCallback(code, message); });
}

void ZelkCoreBase::SendBeforeQuit(RequestInfo requestInfo) {
    // Raised before Transmit, which may refuse at once and call the handler below before it
    // returns.
    ++reportsInFlight;
    // Takes any arguments, so that one lambda fits as both the success and the error callback.
    const auto ended = [this](const auto&...) { --reportsInFlight; };
    Transmit({std::move(requestInfo), ended, ended}, true);
}

void ZelkCoreBase::SendRequestAsync(RequestInfo requestInfo, std::function<void()> errorCallback) {
    senders.Run([this, request = std::move(requestInfo), errorCallback = std::move(errorCallback)]() mutable {
        Fetch(std::move(request), errorCallback);
    });
}

void ZelkCoreBase::Fetch(RequestInfo request, const std::function<void()>& errorCallback) {
    try {
        if (const std::string token = session.Token(); token.empty()) {
            // Signals belong to the main thread, so the error is left in the session for Tick to
            // emit. The code then goes on to the error callback, which puts events back in their
            // queue.
            session.PostError({request.GetApiUrl(), status::UNAUTHORIZED, "Not Logged"});
        } else {
            request.SetTimeout(requestTimeOut);
            platform::HttpRequest message = request.ToHttpRequestMessage(token);
            // The session can shorten the timeout, which is how the deadline set at quit reaches a
            // request that starts late.
            message.timeout = session.Limit(message.timeout);
            const platform::HttpResponse response = http->Fetch(message);
            LogRequestInfo(request, response.status);
            // Returning here skips the error callback. If the request's own callback throws, the
            // exception is logged below and the error callback runs after all.
            if (response.Succeeded()) return request.Callback() ? request.Callback()(response.body) : void();
            // Not an error to the caller, so a batch is dropped rather than retried.
            if (response.status == status::UNAUTHORIZED) return session.RequestRelogin(clock->Uptime());
            LogError(FailureText(response));
        }
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    // Reached without a token, after a failed status other than 401, or after an exception.
    if (errorCallback) Guarded(errorCallback);
}

} // namespace zelk
