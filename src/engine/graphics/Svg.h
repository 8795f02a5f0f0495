/// The little that the engine itself reads of an SVG file; the platform draws it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::svg {

/// The opening tag of the root element; empty when there is none.
std::string_view RootTag(std::string_view document);
/// The whole text of each child of the root element.
std::vector<std::string_view> TopLevelElements(std::string_view document);
/// An attribute of an element's opening tag, split at spaces and commas; empty when it is missing.
std::vector<std::string> Words(std::string_view element, std::string_view attribute);
std::vector<float> Numbers(std::string_view element, std::string_view attribute);

} // namespace engine::svg
