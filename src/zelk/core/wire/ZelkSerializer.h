/// Decodes a response without ever throwing.
#pragma once

#include "zelk/core/wire/Resolvers.h"

#include <typeinfo>

namespace zelk {

class ZelkSerializer {
public:
    /// Logs a body that does not decode, and gives nothing for it.
    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes, const ResponseResolver& responseResolver) {
        try {
            return responseResolver.GetFormatter<T>().Deserialize(bytes);
        } catch (const std::exception& error) {
            LogFailure(typeid(T), error);
            return std::nullopt;
        }
    }

private:
    static void LogFailure(const std::type_info& type, const std::exception& error);
};

} // namespace zelk
