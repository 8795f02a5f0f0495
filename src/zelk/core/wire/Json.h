/// The models' JSON layouts. Readers ignore members they do not know, and throw on text that does not fit.
#pragma once

#include "zelk/core/model/ConfigResponse.h"
#include "zelk/core/model/ErrorMessage.h"
#include "zelk/core/model/MailBoxItem.h"
#include "zelk/core/model/Property.h"

namespace zelk {

void FromJson(std::string_view text, ConfigResponse& config);
void FromJson(std::string_view text, ErrorMessage& error);
std::string ToJson(const PropertyValue& value);

bool IsUtf8(std::string_view bytes);

/// `json` with the value of every member that holds a key or a token replaced by stars, for the log.
std::string MaskSecrets(std::string_view json);

class JsonHelper {
public:
    static MailBox ArrayFromJson(std::string_view text);
};

} // namespace zelk
