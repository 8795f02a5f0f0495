/// A mail from the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelk {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

struct MailBoxItem {
    bool operator==(const MailBoxItem&) const = default;

    std::string id;
    std::string title;
    std::string body;
    MailContentType type = MailContentType::Normal;
    std::string reward;
    std::string link;
    std::int64_t createdAt = 0;
    // The rest travels in JSON only.
    bool read = false;
    bool used = false;
    std::string metaData;
};

using MailBox = std::vector<MailBoxItem>;

} // namespace zelk
