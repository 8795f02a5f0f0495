/// A field of one line. It takes the keyboard from a tap on it until a tap elsewhere.
#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Text;

class TextInput : public Button {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// Leaves out control characters and what does not fit.
    void Insert(std::string_view typed);
    void EraseLast();

    Signal<> onSubmit;

private:
    void Layout() override;

    Handle<Text> label;
    Handle<Node> placeholder; ///< Shown while the field is empty and not being typed in.
    int characterLimit = 64;
    std::string text;
};

} // namespace engine
