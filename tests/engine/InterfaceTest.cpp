/*
 * Sends taps, drags and typed text to small screens and checks which component answered, then
 * looks at text layout and at the order of drawing. Buttons add different amounts to the Probe at
 * the screen's root, so its number tells which of them were clicked. Positions are in pixels from
 * the middle of the screen, with y pointing up.
 */
#include "Probe.h"
#include "engine/graphics/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

using InterfaceTest = ProbeTest;
using Kind = platform::InputEvent::Kind;

TEST_F(InterfaceTest, OnlyTheTopmostLiveControlIsClicked) {
    Node& screen = Add(R"(
Canvas: {}
Probe: {}
children:
  - {name: Cover, active: false, stretch: 1, Canvas: {order: 1}, Blocker: {}}
  - {name: Low, size: 400, Button: {onClick: Probe.Add(1)}}
  - {name: High, size: 100, CanvasGroup: {}, Button: {onClick: Probe.Add(10)}}
)");
    const auto gainFrom = [&](Vec2 point) {
        Tap(point);
        // Reads the gain and sets the number back to 0, so that each tap is judged by itself.
        return std::exchange(screen.GetComponent<Probe>()->number, 0);
    };
    CanvasGroup& group = *screen.Find("High")->GetComponent<CanvasGroup>();
    EXPECT_EQ(gainFrom({0, 0}), 10);
    // Low reaches 200 pixels from the middle and High just 50, so this point misses High.
    EXPECT_EQ(gainFrom({150, 0}), 1);
    // A group that is not interactable still stops the tap, so Low gains nothing either. Once
    // blocksInput is off as well, the tap falls through to Low.
    group.interactable = false;
    EXPECT_EQ(gainFrom({0, 0}), 0);
    group.blocksInput = false;
    EXPECT_EQ(gainFrom({0, 0}), 1);
    screen.Find("Cover")->SetActive(true);
    EXPECT_EQ(gainFrom({0, 0}), 0);
}

TEST_F(InterfaceTest, APressReachesWhatHearsOfAnyPressOnlyWhenNothingDrawnAboveItTookThePress) {
    Node& screen = Add(R"(
Canvas: {}
Probe: {}
children:
  - {name: Page, stretch: 1, Blocker: {}, children: [{name: Tab, at: [0, -800], size: 100, Button: {}}]}
  - {name: Popup, size: 600, Blocker: {}, children: [{name: Card, size: 100, Blocker: {}}]}
)");
    Node& notice = Add("{name: Notice, at: [0, 700], size: 200, Canvas: {order: 1}, Blocker: {}}");
    const Node* const listeners[] = {screen.Find("Page"), screen.Find("Tab"), screen.Find("Popup"), screen.Find("Card"),
                                     &notice};
    std::string reached;
    // Asks during the tick, while the tap is being handled. The names come out in the order of the
    // listeners array, not in the order of drawing.
    screen.GetComponent<Probe>()->onTick = [&] {
        for (const Node* listener : listeners)
            if (PressReaches(*listener)) reached += (reached.empty() ? "" : " ") + listener->name;
    };
    // A press on a child counts for its parent too: the tap at the middle lands on Card, yet Popup
    // hears of it. Page and Tab lie beneath and do not.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, -800}, "Page Tab Popup Card Notice"}, // Under all of them.
        {{200, 0}, "Popup Card Notice"},           // The popup's own, and so the card's that lies on it.
        {{0, 0}, "Popup Card Notice"},
        {{0, 700}, "Notice"}, // Over all of them.
    };
    for (const auto& [point, expected] : cases) {
        reached.clear();
        Tap(point);
        EXPECT_EQ(reached, expected) << point.x << ", " << point.y;
    }
}

TEST_F(InterfaceTest, ADragScrollsWithinLimitsInsteadOfClicking) {
    Node& screen = Add(R"(
Canvas: {}
Probe: {}
children:
  - size: 400
    ScrollView: {}
    children:
      - name: Content
        pivot: top
        Column: {spacing: 20, fitHeight: true, fitWidth: true}
        children: [{name: First, size: 300, Button: {onClick: Probe.Add(1)}}, {name: Last, size: 300, Button: {onClick: Probe.Add(10)}}]
)");
    Wait(0.1);
    // The content is 300 + 20 + 300 = 620 high in a view of 400. Its top is at 200, so the middle
    // of First is at 50.
    EXPECT_NEAR(screen.Find("First")->Position().y, 50, 0.01);
    Tap({0, -300}); // Last is there, but cut off.
    Touch(Kind::PointerDown, {0, 0});
    // Goes past both ends on purpose. The scroll can move by 620 - 400 = 220, which brings Last
    // from -270 to -50.
    for (const float y : {50, 600, 0, 900}) Touch(Kind::PointerMove, {0, y});
    Touch(Kind::PointerUp, {0, 900});
    Wait(1);
    EXPECT_NEAR(screen.Find("Last")->Position().y, -50, 0.01);
    Tap({0, 0});
    // Exactly 10 shows that neither the drag, which began on First, nor the tap on the hidden part
    // of Last counted as a click.
    EXPECT_EQ(screen.GetComponent<Probe>()->number, 10);
}

TEST_F(InterfaceTest, AFieldTakesWholeCharactersOnlyWhileSelected) {
    auto& field = *Add("{Canvas: {}, size: 200, TextInput: {characterLimit: 3}, Text: {}}").GetComponent<TextInput>();
    // Nothing is selected yet, so this letter has to be lost.
    frontEnd.input.Push({.kind = Kind::Text, .text = "x"});
    Tap({0, 0});
    // The line break is dropped and the limit of three characters cuts off z. Backspace then
    // removes é whole, although it takes two bytes.
    frontEnd.input.Push({.kind = Kind::Text, .text = "a\nñéz"});
    frontEnd.input.Push({Kind::Backspace});
    Frame();
    EXPECT_EQ(field.GetText(), "añ");
}

TEST_F(InterfaceTest, TextWrapsAtSpacesAndReadsColourTags) {
    TextLayout layout("aaa <color=#ff0000>aaa</color> aaa\nñ");
    // Room for seven and a half letters: the first line ends after seven characters, and the space
    // it breaks at belongs to neither line. Tags are not counted, so character 4 is the first red
    // one.
    layout.Wrap(layout.characters[0].advance * 7.5f);
    std::vector<std::size_t> lengths;
    for (const auto& line : layout.lines) lengths.push_back(line.end - line.begin);
    EXPECT_THAT(lengths, testing::ElementsAre(7, 3, 1));
    EXPECT_EQ(layout.characters[4].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(layout.characters[8].color);
}

TEST_F(InterfaceTest, TheFieldIsDrawnByLayerThenDepthAndUnderTheCanvases) {
    Add(R"(
children:
  - {Canvas: {}, children: [{at: [200, 0], size: 50, Fill: {color: "#0000ff"}}]}
  - {at: [-1, 1], size: [50, 600], SortingGroup: {layer: 1}, Fill: {color: "#ffffff"}}
  - {at: [0, -0.1], size: 600, SortingGroup: {}, Fill: {color: "#00ff00"}}
  - {at: [0, 0.1], size: 600, SortingGroup: {}, Fill: {color: "#ff0000"}}
)");
    app->Draw();
    const platform::Bitmap shot = frontEnd.display.Snapshot();
    const auto colorAt = [&](int x, int y) {
        // The picture has half the screen's size and its rows run downwards, hence the halving and
        // the flipped y.
        const auto* pixel = &shot.pixels[((960 - y) / 2 * shot.width + (540 + x) / 2) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    };
    EXPECT_EQ(colorAt(0, 0), 0x00ff00);
    // Green lies lower and so in front, but red reaches slightly higher and shows above its edge.
    EXPECT_EQ(colorAt(0, 305), 0xff0000);
    EXPECT_EQ(colorAt(-150, 0), 0xffffff);
    EXPECT_EQ(colorAt(200, 0), 0x0000ff);
}

} // namespace
} // namespace engine
