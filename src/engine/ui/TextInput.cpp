#include "engine/ui/TextInput.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Text.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr double LONGEST_INPUT = 10000;
bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}
} // namespace

void TextInput::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required(NAMED(label));
    fields.Optional(NAMED(placeholder, onSubmit));
    fields.Within(0, LONGEST_INPUT).Optional(NAMED(characterLimit));
}

void TextInput::Insert(std::string_view typed) {
    auto count = std::ranges::count_if(text, BeginsCharacter);
    for (const char byte : typed) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        if (BeginsCharacter(byte) && ++count > characterLimit) return;
        text += byte;
    }
}

void TextInput::EraseLast() {
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void TextInput::Layout() {
    const bool typing = Pointer().selected == &GetNode();
    const bool caret = typing && std::fmod(Time().unscaledNow, 1.0) < 0.5;
    label->SetText(caret ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !typing);
}

} // namespace engine
