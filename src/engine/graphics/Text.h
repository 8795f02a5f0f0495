/// Shows a plain text, or a term that follows the language. It shrinks as far as it must to fit its node.
#pragma once

#include "engine/graphics/TextLayout.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Component.h"

namespace engine {

class Text : public Component {
public:
    /// Which side of the node follows the text instead of limiting it.
    enum class Fit { None, Width, Height };

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// In place of any term.
    void SetText(std::string plain);
    /// Keeps the parameters.
    void SetTerm(const Term& newTerm);
    void SetTerm(const Term& newTerm, TermParameters newParameters);
    void SetParameter(const std::string& name, std::string value);
    bool HasTerm() const { return bool(term); }
    /// What it shows, with its colour tags.
    std::string GetText() const { return term ? term.Translate(parameters) : text; }
    /// Pixels to the em, once shrunk to fit its node.
    float DrawnSize() {
        Arrange();
        return shrunkSize;
    }

    Color color;
    Color outlineColor;

private:
    void Layout() override;
    /// Lays the text out again if it, the language or the node's size has changed.
    void Arrange();
    Vec2 ArrangedSize() const;

    std::string text;
    Term term;
    TermParameters parameters;
    float size = 40;   ///< Pixels to the em.
    float outline = 0; ///< Pixels.
    Vec2 align{0.5f};
    bool wrap = false;
    Fit fit = Fit::None;

    TextLayout layout;
    float shrunkSize = 0;
    Vec2 arrangedFor{0};
    const Language* arrangedIn = nullptr; ///< Null when the text has changed.
};

constexpr auto EnumNames(Text::Fit) {
    return std::array{"none", "width", "height"};
}

} // namespace engine
