#include "zelk/core/net/RequestInfo.h"

#include "zelk/core/Utilities.h"
#include "zelk/core/net/MultiPartForm.h"

namespace zelk {

std::string FailureText(const platform::HttpResponse& response) {
    return response.status == 0 ? response.error : "HTTP " + std::to_string(response.status);
}

RequestInfo::RequestInfo(std::string url, std::string method, TextCallback callback)
    : uri(std::move(url)), method(std::move(method)), callback(std::move(callback)),
      packageName(Utilities::Utils::GetPackageName()) {}

std::string_view RequestInfo::GetDataString() const {
    return contentType == JSON ? std::string_view(bodyRaw) : std::string_view();
}

platform::HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    platform::HttpRequest request = ToHttpRequestMessage(token);
    if (bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    return request;
}

platform::HttpRequest RequestInfo::ToMultiPartRequest(const MultiPartForm& form, const std::string& token) const {
    platform::HttpRequest request = Authorized(token);
    request.method = "POST";
    request.body = form.Body();
    request.headers.emplace_back("Content-Type", form.ContentType());
    return request;
}

platform::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    platform::HttpRequest request = Authorized(token);
    request.body = bodyRaw;
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    AddHeaderDefault(request);
    return request;
}

void RequestInfo::AddHeaderDefault(platform::HttpRequest& request) const {
    request.headers.emplace_back("PackageName", packageName);
}

platform::HttpRequest RequestInfo::Authorized(const std::string& token) const {
    platform::HttpRequest request{.method = method, .url = uri, .timeout = std::chrono::seconds(timeout)};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

} // namespace zelk
