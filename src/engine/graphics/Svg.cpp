/*
 * Finds tags and attributes by plain text search, without building a tree. The views returned
 * point into the caller's document, which must outlive them.
 */
#include "engine/graphics/Svg.h"

#include <algorithm>
#include <charconv>

namespace engine::svg {

std::string_view RootTag(std::string_view document) {
    const std::size_t start = document.find("<svg"), end = document.find('>', start);
    // Without a "<svg" the second search starts at npos and fails too, so one test covers both.
    return end == document.npos ? std::string_view() : document.substr(start, end + 1 - start);
}

std::vector<std::string_view> TopLevelElements(std::string_view document) {
    std::vector<std::string_view> elements;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t open = document.find("<svg"); open != document.npos;) {
        // Skipped whole, as tags inside a comment would upset the depth.
        const bool comment = document.substr(open).starts_with("<!--");
        const std::size_t close = document.find(comment ? "-->" : ">", open);
        if (close == document.npos) break;
        if (!comment) {
            const bool closing = document[open + 1] == '/';
            // The root is depth 1 and its children depth 2. In <svg><g><path/></g></svg> the path
            // goes to 3 and back to 2, and </g> returns to 1, which completes the element begun at
            // <g>.
            if (!closing && ++depth == 2) start = open;
            if ((closing || document[close - 1] == '/') && --depth == 1)
                elements.push_back(document.substr(start, close + 1 - start));
        }
        open = document.find('<', close);
    }
    return elements;
}

std::vector<std::string> Words(std::string_view element, std::string_view attribute) {
    // The leading space keeps "id" from matching the end of "data-id".
    const std::string opening = " " + std::string(attribute) + "=\"";
    const std::size_t start = element.substr(0, element.find('>')).find(opening);
    if (start == element.npos) return {};
    std::string_view value = element.substr(start + opening.size());
    value = value.substr(0, value.find('"'));

    std::vector<std::string> words;
    for (std::size_t from = value.find_first_not_of(" ,"); from != value.npos;) {
        const std::size_t to = value.find_first_of(" ,", from);
        words.emplace_back(value.substr(from, to - from));
        from = value.find_first_not_of(" ,", to);
    }
    return words;
}

std::vector<float> Numbers(std::string_view element, std::string_view attribute) {
    std::vector<float> numbers;
    // Each word yields a number, 0 if it does not parse, so callers can rely on the count.
    for (const std::string& word : Words(element, attribute))
        std::from_chars(word.data(), word.data() + word.size(), numbers.emplace_back());
    return numbers;
}

} // namespace engine::svg
