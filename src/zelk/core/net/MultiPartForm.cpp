#include "zelk/core/net/MultiPartForm.h"

#include "zelk/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelk {

void MultiPartForm::AddField(std::string_view name, std::string_view value) {
    parts.push_back(fmt::format("Content-Disposition: form-data; name=\"{}\"\r\n\r\n{}", PercentEncode(name), value));
}

void MultiPartForm::AddFile(std::string_view name, std::string_view fileName, std::string_view bytes) {
    parts.push_back(fmt::format("Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\n{}",
                                PercentEncode(name), PercentEncode(fileName), bytes));
}

std::string MultiPartForm::ContentType() const {
    return "multipart/form-data; boundary=" + Boundary();
}

std::string MultiPartForm::Body() const {
    const std::string boundary = Boundary();
    std::string body;
    for (const std::string& part : parts) body += fmt::format("--{}\r\n{}\r\n", boundary, part);
    return body + fmt::format("--{}--\r\n", boundary);
}

std::string MultiPartForm::Boundary() const {
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("zelk-form-{}", attempt);
        const auto holdsIt = [&](const std::string& part) { return part.find(boundary) != std::string::npos; };
        if (std::ranges::none_of(parts, holdsIt)) return boundary;
    }
}

} // namespace zelk
