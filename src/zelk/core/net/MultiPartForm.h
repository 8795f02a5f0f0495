/// The body of a multipart/form-data request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

class MultiPartForm {
public:
    void AddField(std::string_view name, std::string_view value);
    void AddFile(std::string_view name, std::string_view fileName, std::string_view bytes);

    /// Names the boundary that Body uses.
    std::string ContentType() const;
    std::string Body() const;

private:
    /// A text that occurs in none of the parts.
    std::string Boundary() const;

    std::vector<std::string> parts; ///< Each with its headers.
};

} // namespace zelk
