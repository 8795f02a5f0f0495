/*
 * Checks the desktop layer by what comes out of it: drawn pixels, glyph and SVG pictures, mixed
 * sound, wrapped text and the events told to the game. Pictures are judged by single pixels read
 * through ColorAt, sound by the last sample in the file that SDL's disk driver writes, and input
 * by pushing SDL events and comparing what the window's Poll returns. SDL's drivers are chosen
 * through environment variables, so these are set before the audio or window under test is built
 * and stay set until it is gone.
 */
#include "desktop/Log.h"
#include "desktop/OffscreenDisplay.h"
#include "desktop/ProfileFiles.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlImages.h"
#include "desktop/Window.h"
#include "support/Scratch.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <optional>
#include <thread>

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// InputEvent. Failed comparisons then show the kind's number instead of its raw bytes.
void PrintTo(InputEvent::Kind kind, std::ostream* out) {
    *out << "kind " << static_cast<int>(kind);
}
} // namespace platform

namespace desktop {
namespace {

using platform::Bitmap;
using platform::Vertex;
using Kind = platform::InputEvent::Kind;
using Rgb = std::array<int, 3>;

// Reads four bytes a pixel, rows from the top, and drops the alpha. The position is not checked,
// so callers keep it inside the bitmap; fractional positions are cut to whole pixels on the way
// in.
Rgb ColorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.pixels[(y * bitmap.width + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

class Offscreen : public testing::Test {
protected:
    /// Red and green above blue and white.
    std::unique_ptr<platform::Texture> Quarters(int size) {
        Bitmap bitmap{size, size};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const bool right = x >= size / 2, low = y >= size / 2;
                // The four flags are red, green, blue and alpha. At the top left neither side flag
                // is set, so right == low gives red alone; the top right gives green, the bottom
                // left blue, and the bottom right sets all of them and is white.
                for (bool on : {right == low, right, low, true}) bitmap.pixels.push_back(on ? 255 : 0);
            }
        return display.CreateTexture(bitmap);
    }

    /// The quad from a corner along two sides.
    void Draw(const platform::Texture* texture, std::array<float, 6> shape, std::uint8_t red = 255,
              std::uint8_t alpha = 255) {
        // The shape holds the first corner, then the side along u, then the side along v. u and v
        // run from 0 to 1 and double as texture coordinates, so a negative or slanted side mirrors
        // or turns the picture with the quad.
        const auto corner = [&](float u, float v) {
            return Vertex{shape[0] + u * shape[2] + v * shape[4],
                          shape[1] + u * shape[3] + v * shape[5],
                          red,
                          255,
                          255,
                          alpha,
                          u,
                          v};
        };
        // Both triangles share the diagonal from corner 0 to corner 2, so the order of the corners
        // must go round the quad.
        display.DrawTriangles(texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                              std::array{0, 1, 2, 0, 2, 3}, platform::Blend::Normal);
    }

    OffscreenDisplay display;
};

TEST_F(Offscreen, TurnedMirroredAndTintedQuadsShowTheRightCorner) {
    const auto texture = Quarters(1024);
    // In turn: the whole screen, mirrored sideways, mirrored top to bottom, a quarter turn, an
    // eighth of a turn with corners off the screen, and one both turned and mirrored.
    const std::array<float, 6> shapes[] = {{0, 0, 1080, 0, 0, 1920},         {1000, 100, -900, 0, 0, 900},
                                           {100, 1000, 900, 0, 0, -900},     {1000, 100, 0, 900, -900, 0},
                                           {540, -200, 900, 900, -900, 900}, {540, 300, -400, 300, 300, 400}};
    for (const auto& shape : shapes) {
        display.BeginFrame(0);
        // A red of 0 takes the red out of the texture, so the red quarter is expected black and
        // the white one cyan, while green and blue stay.
        Draw(texture.get(), shape, 0);
        const Bitmap shot = display.Snapshot();
        // Shapes are given in a space of 1080 by 1920 and the snapshot is half that size, hence
        // the division. For the fifth shape, u .4 and v .45 give 540 + 360 - 405 = 495 and -200 +
        // 360 + 405 = 565, which is pixel 247, 282.
        const auto at = [&](float u, float v) {
            return ColorAt(shot, (shape[0] + u * shape[2] + v * shape[4]) / 2,
                           (shape[1] + u * shape[3] + v * shape[5]) / 2);
        };
        // The four points lie just either side of the middle, one in each quarter, so they stay on
        // the screen even where the quad's corners do not.
        EXPECT_EQ((std::array{at(.4f, .45f), at(.6f, .45f), at(.4f, .55f), at(.6f, .55f)}),
                  (std::array{Rgb{0, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{0, 255, 255}}))
            << shape[0] << ", " << shape[1];
    }
}

TEST_F(Offscreen, AdjoiningTranslucentQuadsLeaveNoSeam) {
    const auto white = display.CreateTexture({8, 8, std::vector<std::uint8_t>(256, 255)});
    // The null pointer stands for drawing without a texture. It needs the cast because the items
    // of a braced list must have one type.
    for (const platform::Texture* texture : {white.get(), static_cast<platform::Texture*>(nullptr)})
        for (float slant : {0.0f, 9.25f}) {
            display.BeginFrame(0);
            // Each quad starts exactly where its neighbour's side ends: a column adds (40.625,
            // slant) and a row adds (-slant, 33.375), the same sides the quad is drawn with. The
            // fractions make the edges fall between pixels, where gaps and overlaps would show.
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 10; ++column)
                    Draw(texture,
                         {column * 40.625f - row * slant, row * 33.375f + column * slant, 40.625f, slant, -slant,
                          33.375f},
                         255, 128);
            const Bitmap shot = display.Snapshot();
            int seams = 0;
            // White at alpha 128 over black gives 128. A pixel missed by both neighbours would be
            // 0 and one covered twice about 192, so a tolerance of 2 catches either. Rows start at
            // 60 because the slanted top edge comes down to 92.5 at the last column, which is row
            // 46 in the snapshot.
            for (int y = 60; y < 150; ++y)
                for (int x = 0; x < 150; ++x) seams += std::abs(ColorAt(shot, x, y)[0] - 128) > 2;
            EXPECT_EQ(seams, 0) << "slant " << slant << (texture ? ", textured" : "");
        }
}

TEST_F(Offscreen, AClippedFrameIsSavedAtHalfSize) {
    display.BeginFrame(0x102030);
    // The empty clip comes first and must hide the whole quad; were it taken for no clip at all,
    // white would also cover the pixel checked outside the second clip.
    for (int width : {0, 100}) {
        display.SetClip({{100, 100, width, 100}});
        Draw(nullptr, {0, 0, 1080, 0, 0, 1920});
    }
    display.EndFrame();
    support::ScratchFolder scratch;
    // The folder "new" does not exist yet, so saving has to create it.
    display.SavePng(scratch.path / "new/shot.png");
    const Bitmap shot = SdlImages().Decode(*ProfileFiles(scratch.path).Read("new/shot.png")).value();
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(540, 960));
    // The clip from 100 to 200 becomes 50 to 100 in the saved picture, so column 99 is the last
    // one drawn and column 100 still has the background. Row 50 is the clip's first.
    EXPECT_EQ(ColorAt(shot, 99, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(ColorAt(shot, 100, 50), (Rgb{0x10, 0x20, 0x30}));
}

TEST(SdlImages, GlyphsSitOnTheBaselineInsideTheirSolidOutlines) {
    SdlImages images;
    for (char32_t character : U"HjÅ") {
        const platform::Glyph plain = images.RasterizeGlyph(character, 100, 0);
        const platform::Glyph grown = images.RasterizeGlyph(character, 100, 6);
        for (int y = 0; y < plain.bitmap.height; ++y)
            for (int x = 0; x < plain.bitmap.width; ++x) {
                // Pixels at least half covered count as the glyph's body; the fainter ones at its
                // edge are left out.
                if (plain.bitmap.pixels[(y * plain.bitmap.width + x) * 4 + 3] < 128) continue;
                // Steps of 5 stay within the outline of 6, so the grown glyph must be fully solid
                // there.
                for (auto [dx, dy] : {std::pair{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}}) {
                    // Both bitmaps are lined up by their own origins: top counts rows up to the
                    // first one, left counts columns to the first one. If the grown glyph has a
                    // top 6 greater and a left 6 smaller, pixel 0, 0 of the plain one is found at
                    // 6, 6. A position past the end of the grown bitmap makes at() throw.
                    const int pixel =
                        (y + dy + grown.top - plain.top) * grown.bitmap.width + x + dx + plain.left - grown.left;
                    ASSERT_EQ(grown.bitmap.pixels.at(pixel * 4 + 3), 255);
                }
            }
        // These two stand on the baseline, so their height above it is the height of the whole
        // bitmap. The j reaches below it and is left out.
        if (character == 'H' || character == U'Å') {
            EXPECT_NEAR(plain.top, plain.bitmap.height, 1);
        }
    }
    // Byte 3 is the alpha of the top left pixel.
    EXPECT_EQ(images.RasterizeGlyph('H', 100, 6).bitmap.pixels[3], 0) << "a round join leaves the corner empty";
    EXPECT_TRUE(images.RasterizeGlyph(' ', 100, 6).bitmap.pixels.empty());
    // The second character is the one that follows: V tucks in under A, so the pair must advance
    // less than A with nothing after it.
    EXPECT_LT(images.Advance('A', 'V'), images.Advance('A', 0));
}

TEST(SdlImages, SvgComesAtTheSizeAskedForAndRubbishIsRefused) {
    SdlImages images;
    // Asked for at 43 by 101, the picture must be stretched, as its own proportions differ
    // slightly. Pixel 40, 98 lies beyond the original 30 by 70 and has the fill only if the
    // drawing was scaled and not just placed on a larger bitmap.
    const char* svg = R"(<svg width="30" height="70"><rect width="30" height="70" fill="#123456"/></svg>)";
    const Bitmap bitmap = images.RasterizeSvg(svg, 43, 101).value();
    EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(43, 101));
    EXPECT_EQ(ColorAt(bitmap, 40, 98), (Rgb{0x12, 0x34, 0x56}));
    // Nothing at all, markup of another kind, and a PNG signature with no picture after it. Both
    // readers must refuse each one by returning an empty result.
    for (const char* rubbish : {"", "<html>", "\x89PNG\r\n\x1a\n cut short"})
        EXPECT_FALSE(images.Decode(rubbish) || images.RasterizeSvg(rubbish, 10, 10));
}

TEST(SdlAudio, AVolleyNeitherClipsNorSilencesOtherSounds) {
    support::ScratchFolder scratch;
    // The disk driver writes the mixed sound to a file instead of playing it. Both variables are
    // declared before the audio, so they are in place when it opens the device and are destroyed
    // after it.
    support::ScratchVariable driver("SDL_AUDIODRIVER", "disk"),
        file("SDL_DISKAUDIOFILE", (scratch.path / "out").c_str());
    // A sound that holds one level for the whole test, so that any output sample shows the sum of
    // the levels playing. Each call makes a new buffer and therefore a different sound.
    const auto steady = [](int level) {
        return std::make_shared<const std::vector<std::int16_t>>(platform::SAMPLE_RATE * 60, level);
    };
    SdlAudio audio;
    ASSERT_TRUE(audio.IsAvailable());
    // Waits for another 12,000 bytes of output, so that what was mixed before the last change has
    // gone by, then returns the final 16-bit sample.
    const auto heard = [&] {
        const auto size = [&] { return std::filesystem::file_size(scratch.path / "out"); };
        for (const auto until = size() + 12'000; size() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string out = *ProfileFiles(scratch.path).Read("out");
        return *reinterpret_cast<const std::int16_t*>(&out[out.size() - 2]);
    };

    const platform::Samples hit = steady(4000);
    // Added up, 200 hits of 4000 would come to 800,000, far over the 16-bit limit of 32,767.
    // Sharing one buffer, they must be heard at the level of a single hit, with the other sound
    // still mixed in: 4000 - 1000 = 3000.
    for (int i = 0; i < 200; ++i) audio.PlayEffect(hit);
    audio.PlayEffect(steady(-1000));
    EXPECT_NEAR(heard(), 3000, 10);
    // Four separate buffers are four different sounds, and with the 3000 already playing they
    // would reach 83,000. The result has to be loud yet stay under the limit, between 28,000 and
    // 32,000.
    for (int i = 0; i < 4; ++i) audio.PlayEffect(steady(20000));
    EXPECT_NEAR(heard(), 30000, 2000);
    audio.PlayMusic(steady(500), true);
    // The effects are still running, so hearing the music's 500 alone shows that the volume
    // reaches sounds already started and leaves the music as it was.
    audio.SetVolume(platform::AudioChannel::Effects, 0);
    EXPECT_NEAR(heard(), 500, 10);
}

TEST(SdlAudio, WithoutADeviceItIsSilent) {
    // SDL has no audio driver of this name, so opening the device fails.
    support::ScratchVariable driver("SDL_AUDIODRIVER", "none");
    SdlAudio audio;
    EXPECT_FALSE(audio.IsAvailable());
    // Playing without a device must simply do nothing.
    audio.PlayEffect(std::make_shared<const std::vector<std::int16_t>>(10));
}

TEST(Window, WithoutADisplayItSaysSoAndNothingElseDoes) {
    const struct {
        const char* driver;
        const char* runtime;
    } cases[] = {{"none", nullptr}, {nullptr, nullptr}, {nullptr, "/nonexistent-runtime-folder"}};
    for (const auto& c : cases) {
        // Both display variables are cleared in each case, so that a run on a real desktop cannot
        // open a window there.
        support::ScratchVariable driver("SDL_VIDEODRIVER", c.driver), x("DISPLAY", nullptr),
            wayland("WAYLAND_DISPLAY", nullptr), runtime("XDG_RUNTIME_DIR", c.runtime);
        // The exception has to be the only report, so whatever is written to the error stream
        // while the window fails to open is caught and must be empty.
        testing::internal::CaptureStderr();
        EXPECT_THROW(Window("test"), NoDisplay) << (c.driver ? c.driver : "no driver asked");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << (c.runtime ? c.runtime : "no runtime folder");
    }
}

TEST(Window, AStartFailureShowsInTheGamesOwnFontWhereTheSystemsBoxCannotShowIt) {
    // Without a desktop, the system's message box has nothing to show on; the game's own window does.
    support::ScratchVariable driver("SDL_VIDEODRIVER", "dummy"), renderer("SDL_RENDER_DRIVER", "software");
    // The event queue must exist before a key can be put in it, and SDL counts the users of a
    // subsystem, so holding it here keeps the queue alive until the matching quit below.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event key{};
    // The key press waits in the queue before the dialog opens, as nobody is there to press one
    // and close it.
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    LogCapture log;
    ShowStartFailure("test", "The profile /tmp/Профиль/игрок is not a folder.");
    EXPECT_FALSE(log.Contains("Could not show")) << "the dialog did not open";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    // Every letter of these scripts is in the font, so each line is drawn in text-coloured ink, and a longer line of
    // letters makes a wider picture rather than one of boxes of the same width.
    for (const std::string reason : {"Профиль игрока", "Φάκελος παίκτη", "Perfil del jugador ñ"}) {
        const platform::Bitmap shown = DrawStartFailure(reason), longer = DrawStartFailure(reason + reason);
        ASSERT_GT(shown.width, 0) << reason;
        EXPECT_GT(longer.width, shown.width) << reason;
        const auto ink = std::ranges::count_if(shown.pixels, [](std::uint8_t value) { return value > 0xe0; });
        EXPECT_GT(ink, 50) << reason;
    }
}

TEST(Window, AStartFailureIsWrappedIntoLinesThatFit) {
    const std::string path = "/home/player/.local/share/a-very-long-folder-name-for-the-games-profile/prefs.db";
    // At 20 letters, "The disk is full." has 17 and " Free" would make 22, so the line breaks at
    // the space. At 30, the path breaks after a slash where it can; the folder name is longer than
    // a line, so it is cut after exactly 30 letters, at "for-th". Line breaks already in the text
    // are kept.
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"short", 20, "short"},
        {"The disk is full. Free some room on it.", 20, "The disk is full.\nFree some room on\nit."},
        {"Cannot save in " + path + ": no room.", 30,
         "Cannot save in\n/home/player/.local/share/\na-very-long-folder-name-for-th\ne-games-profile/prefs.db: no\n"
         "room."},
        {"Two lines\nkept apart", 40, "Two lines\nkept apart"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(WrapLines(text, width), lines) << text;
}

TEST(Window, AStartFailureIsWrappedBetweenLettersOfAnyScript) {
    // Its "й" written as "и" and a combining breve, as a folder copied from some file systems has it.
    std::string decomposed = "/home/";
    // The run of 31 letters has no space or slash and is longer than both widths tried, so it has
    // to be cut somewhere inside. Each letter is two characters and four bytes, which gives a cut
    // three wrong places to fall.
    for (int letter = 0; letter < 31; ++letter) decomposed += "и\u0306";
    decomposed += "/prefs.db";
    // Two bytes a letter in Cyrillic and Greek, three in Han, four for the last.
    const std::string cases[] = {
        "Не удаётся сохранить в /home/игрок/.local/share/очень-длинное-имя-папки-профиля-игры/prefs.db: нет места.",
        decomposed,
        "Αδύνατη η αποθήκευση στο /home/παίκτης/πολύ-μεγάλο-όνομα-φακέλου-του-προφίλ-του-παιχνιδιού/prefs.db",
        "无法保存到 /home/玩家/一个非常非常长的游戏存档文件夹名称一个非常非常长的游戏存档文件夹名称/prefs.db",
        "𝒜𝒷𝒸𝒹𝑒𝒻𝑔𝒽𝒾𝒿𝓀𝓁𝓂𝓃𝑜𝓅𝓆𝓇𝓈𝓉𝓊𝓋𝓌𝓍𝓎𝓏𝒜𝒷𝒸𝒹𝑒𝒻𝑔𝒽𝒾𝒿𝓀𝓁𝓂𝓃𝑜𝓅𝓆𝓇𝓈𝓉𝓊𝓋𝓌𝓍𝓎𝓏",
    };
    // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
    // comparisons below.
    const auto byte = [](std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // In UTF-8, the bytes of a character after its first have 10 as their top bits.
    const auto continues = [&](std::string_view text, std::size_t at) { return (byte(text, at) & 0xC0) == 0x80; };
    // U+0300 to U+036F, marks that go on the letter before them.
    const auto isMark = [&](std::string_view text, std::size_t at) {
        // In UTF-8 these marks are 0xCC with any following byte, up to U+033F, and 0xCD with one
        // below 0xB0. The breve used above, U+0306, is 0xCC 0x86.
        return at + 1 < text.size() && continues(text, at + 1) &&
               (byte(text, at) == 0xCC || (byte(text, at) == 0xCD && byte(text, at + 1) < 0xB0));
    };
    // Its letters; none if a character lacks a byte, or the line starts with what belongs to a letter before it.
    const auto letters = [&](std::string_view line) -> std::optional<std::size_t> {
        if (line.empty() || continues(line, 0) || isMark(line, 0)) return {};
        std::size_t count = 0;
        for (std::size_t at = 0; at < line.size();) {
            const unsigned char lead = byte(line, at);
            // The first byte of a character tells how many bytes it has.
            const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (at + bytes > line.size()) return {};
            // A mark adds nothing to the count, so "и" with its breve is one letter in four bytes.
            count += !isMark(line, at);
            for (std::size_t next = at + 1; next < at + bytes; ++next)
                if (!continues(line, next)) return {};
            at += bytes;
        }
        return count;
    };
    for (const std::string& text : cases) {
        for (const std::size_t width : {std::size_t(20), std::size_t(30)}) {
            SCOPED_TRACE(text + " in " + std::to_string(width));
            const std::string lines = WrapLines(text, width);
            std::string joined; // What the lines hold, without what was put between them.
            std::size_t widest = 0;
            // The last line has no break after it, so its end is clamped to the size and the next
            // start lies one past it, which ends the loop. An empty line, such as a break at the
            // very end would leave, fails the check on its letters.
            for (std::size_t start = 0; start <= lines.size();) {
                const std::size_t end = std::min(lines.find('\n', start), lines.size());
                const std::string_view line = std::string_view(lines).substr(start, end - start);
                const std::optional<std::size_t> count = letters(line);
                ASSERT_TRUE(count) << line;
                EXPECT_LE(*count, width) << line;
                widest = std::max(widest, *count);
                joined += line;
                start = end + 1;
            }
            // Lines are filled by letters: counted in bytes, they would hold half as many or fewer.
            EXPECT_GT(widest, width * 3 / 4);
            std::string all = text;
            // A break may take the place of a space, so spaces are left out of the comparison on
            // both sides. All other characters must survive in their order.
            std::erase(all, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, all);
        }
    }
}

TEST(Window, ATerminationSignalAsksToQuit) {
    support::ScratchVariable driver("SDL_VIDEODRIVER", "dummy"), renderer("SDL_RENDER_DRIVER", "software");
    Window window("test");
    // The window has to be open by now: by default this signal would end the whole test run.
    std::raise(SIGTERM);
    EXPECT_EQ(std::ranges::count(window.Poll(), Kind::Quit, &platform::InputEvent::kind), 1);
}

/// SDL's events as a window receives them, and what the game is told of them.
class WindowEvents : public testing::Test {
protected:
    using Told = std::tuple<Kind, int, int, std::string>;

    // The source in which tells a real mouse from one SDL makes up for a touch. The button is
    // ignored for a motion, and only the member of the event union that matches the type is filled
    // in.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{type};
        if (type == SDL_MOUSEMOTION)
            event.motion = {.type = type, .which = which, .x = x, .y = y};
        else
            event.button = {.type = type,
                            .which = which,
                            .button = button,
                            .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                            .x = x,
                            .y = y};
        return event;
    }

    /// At a point in window pixels.
    SDL_Event Finger(Uint32 type, SDL_FingerID finger, int x, int y, SDL_TouchID touch = 3) const {
        // SDL gives finger positions as fractions of the window, so pixels are divided by its
        // size. Tell rounds the result, as the way there and back may not be exact.
        const platform::PixelRect area = window.SafeArea();
        SDL_Event event{type};
        event.tfinger = {.type = type,
                         .touchId = touch,
                         .fingerId = finger,
                         .x = float(x) / area.width,
                         .y = float(y) / area.height};
        return event;
    }

    static SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{SDL_KEYDOWN};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = modifiers}};
        return event;
    }

    static SDL_Event Typed(const char* text) {
        SDL_Event event{SDL_TEXTINPUT};
        // The text is copied into the event's own small buffer and cut if it is too long for it.
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        return event;
    }

    static SDL_Event Changed(SDL_WindowEventID change) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)};
        return event;
    }

    // Puts the events in SDL's queue and takes them all out with one Poll. The loop copies each
    // event because SDL_PushEvent wants a pointer it may write through. The window keeps its state
    // between calls within a test.
    std::vector<Told> Tell(const std::vector<SDL_Event>& happened) {
        for (SDL_Event event : happened) SDL_PushEvent(&event);
        std::vector<Told> told;
        for (const platform::InputEvent& event : window.Poll())
            told.emplace_back(event.kind, std::lround(event.x), std::lround(event.y), event.text);
        return told;
    }

    WindowEvents() { window.Poll(); } // The window's own opening events.

    // The variables are declared before the window, so they are set when it opens and last until
    // it has closed.
    support::ScratchVariable driver{"SDL_VIDEODRIVER", "dummy"}, renderer{"SDL_RENDER_DRIVER", "software"};
    Window window{"test"};
};

TEST_F(WindowEvents, AFingerIsThePointerAndNothingIsToldTwice) {
    const Told down{Kind::PointerDown, 30, 40, ""}, move{Kind::PointerMove, 60, 90, ""},
        up{Kind::PointerUp, 60, 90, ""};
    // The first finger down is the pointer until it lifts, known by its touch device together with
    // its number: finger 1 of device 4 is a stranger to finger 1 of device 3. Events that SDL
    // makes from the other kind of input are dropped, so a press is not told twice. The right
    // button is not told at all.
    const struct {
        const char* what;
        std::vector<SDL_Event> happened;
        std::vector<Told> told;
    } cases[] = {
        {"a click",
         {Mouse(SDL_MOUSEMOTION, 60, 90), Mouse(SDL_MOUSEBUTTONDOWN, 30, 40), Mouse(SDL_MOUSEBUTTONUP, 60, 90),
          Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT)},
         {move, down, up}},
        {"a tap",
         {Finger(SDL_FINGERDOWN, 1, 30, 40), Finger(SDL_FINGERMOTION, 1, 60, 90), Finger(SDL_FINGERUP, 1, 60, 90)},
         {down, move, up}},
        {"a second finger",
         {Finger(SDL_FINGERDOWN, 1, 30, 40), Finger(SDL_FINGERDOWN, 2, 5, 5), Finger(SDL_FINGERMOTION, 2, 6, 6),
          Finger(SDL_FINGERDOWN, 1, 7, 7, 4), Finger(SDL_FINGERMOTION, 1, 60, 90), Finger(SDL_FINGERUP, 2, 6, 6),
          Finger(SDL_FINGERUP, 1, 7, 7, 4), Finger(SDL_FINGERUP, 1, 60, 90)},
         {down, move, up}},
        {"a mouse made of a finger",
         {Finger(SDL_FINGERDOWN, 1, 30, 40), Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 60, 90, SDL_TOUCH_MOUSEID), Mouse(SDL_MOUSEBUTTONUP, 60, 90, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERUP, 1, 30, 40)},
         {down, {Kind::PointerUp, 30, 40, ""}}},
        {"a finger made of the mouse",
         {Mouse(SDL_MOUSEBUTTONDOWN, 30, 40), Finger(SDL_FINGERDOWN, 0, 30, 40, SDL_MOUSE_TOUCHID),
          Finger(SDL_FINGERUP, 0, 30, 40, SDL_MOUSE_TOUCHID), Mouse(SDL_MOUSEBUTTONUP, 60, 90)},
         {down, up}},
    };
    for (const auto& [what, happened, told] : cases) EXPECT_EQ(Tell(happened), told) << what;
}

TEST_F(WindowEvents, TextIsTypedOrPastedAndKeysEdit) {
    ASSERT_EQ(SDL_SetClipboardText("gift code\n"), 0);
    // V and Insert without their modifier tell nothing, nor does Ctrl with A, so nine events
    // become six. The pasted text keeps its line break, and Enter on the keypad counts as the main
    // one.
    EXPECT_THAT(Tell({Typed("é"), Key(SDLK_v), Key(SDLK_v, KMOD_LCTRL), Key(SDLK_INSERT, KMOD_RSHIFT), Key(SDLK_INSERT),
                      Key(SDLK_BACKSPACE), Key(SDLK_RETURN), Key(SDLK_KP_ENTER), Key(SDLK_a, KMOD_CTRL)}),
                testing::ElementsAre(Told{Kind::Text, 0, 0, "é"}, Told{Kind::Text, 0, 0, "gift code\n"},
                                     Told{Kind::Text, 0, 0, "gift code\n"}, Told{Kind::Backspace, 0, 0, ""},
                                     Told{Kind::Enter, 0, 0, ""}, Told{Kind::Enter, 0, 0, ""}));
    ASSERT_EQ(SDL_SetClipboardText(""), 0);
    EXPECT_THAT(Tell({Key(SDLK_v, KMOD_RCTRL)}), testing::IsEmpty()) << "an empty clipboard pastes nothing";
}

TEST_F(WindowEvents, HiddenOrMinimisedIsAPauseAndFocusAloneIsNot) {
    const Told paused{Kind::Paused, 0, 0, ""}, resumed{Kind::Resumed, 0, 0, ""}, lost{Kind::FocusLost, 0, 0, ""},
        gained{Kind::FocusGained, 0, 0, ""};
    // Hidden and minimised are separate reasons to be away, and the pause lasts while either
    // holds. Restoring or maximising ends only the second, while being shown ends both, so a
    // hidden window that is restored stays paused. Repeated changes are told once.
    const struct {
        const char* what;
        std::vector<SDL_WindowEventID> happened;
        std::vector<Told> told;
    } cases[] = {
        {"minimised and restored, as X11 tells it",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {paused, lost, resumed, gained}},
        {"minimised and maximised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {paused, resumed}},
        {"shown before restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN}, {paused, resumed}},
        {"hidden", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {paused, resumed}},
        {"hidden and restored, so still away", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED}, {paused}},
        {"then shown", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}, {resumed}},
        {"another window in front",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {lost, gained}},
    };
    // All cases run on one window, so their order matters: "then shown" resumes the pause that the
    // case before it leaves open.
    for (const auto& [what, happened, told] : cases) {
        std::vector<SDL_Event> events;
        for (SDL_WindowEventID change : happened) events.push_back(Changed(change));
        EXPECT_EQ(Tell(events), told) << what;
    }
}

} // namespace
} // namespace desktop
