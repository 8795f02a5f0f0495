/*
 * Opens the game's portrait window through SDL, draws triangles in it and turns SDL's events into
 * the platform's input events. A frame runs from BeginFrame, which drops the last clip and clears
 * the picture, through SetClip and DrawTriangles to EndFrame, which presents it and sleeps until
 * the next is due. Poll empties SDL's queue and gives pointer positions in the same pixels that
 * drawing uses. The rest tells the player why a start failed: one drawing of the wrapped reason
 * serves both a plain window and a bitmap, and the system's message box takes over when that
 * window cannot be shown.
 */
#include "desktop/Window.h"

#include "desktop/Sdl.h"
#include "desktop/SdlImages.h"
#include "platform/Log.h"

#include <SDL_ttf.h>

#include <cstring>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr int PREFERRED_HEIGHT = 960;
constexpr int MINIMUM_HEIGHT = 320;
constexpr int TITLE_BAR_ALLOWANCE = 64;
constexpr int DEFAULT_FRAME_RATE = 60;
/// The longest line of the start failure's dialog, in letters: it fits a screen 480 pixels wide.
constexpr std::size_t DIALOG_LINE = 48;
/// The dialog comes before any data can be read, so its look is here: the navy panel and cream text of the game's
/// own panels, in pixels.
constexpr int DIALOG_TEXT_SIZE = 15, DIALOG_MARGIN = 20;
constexpr SDL_Color DIALOG_PANEL{0x24, 0x2c, 0x5c, 0xff}, DIALOG_TEXT{0xfb, 0xf1, 0xdc, 0xff};

/// Whether a letter starts at byte `at` of UTF-8 `text`. A letter is a character's lead byte with the bytes that
/// continue it (10 as their top bits), and with any marks from U+0300 to U+036F that follow, which go on it (an
/// accent written apart, as in a name kept in decomposed form).
bool StartsALetter(std::string_view text, std::size_t at) {
    // Reads past the end give 0, which is neither a continuing byte nor part of a mark, so the
    // look at the byte after `at` needs no check of its own.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const bool continues = (byte(at) & 0xC0) == 0x80;
    // In UTF-8, U+0300 to U+033F are CC 80 to CC BF, and U+0340 to U+036F are CD 80 to CD AF;
    // hence the tighter bound after CD.
    const bool mark = (byte(at) == 0xCC && (byte(at + 1) & 0xC0) == 0x80) ||
                      (byte(at) == 0xCD && byte(at + 1) >= 0x80 && byte(at + 1) < 0xB0);
    // A mark at the very start has no letter to go on, so it counts as one itself.
    return !continues && !(mark && at > 0);
}

// An "e" with U+0301 after it is three bytes (65 CC 81) but one letter: only the first byte starts
// one.
std::size_t Letters(std::string_view text) {
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) letters += StartsALetter(text, at);
    return letters;
}

/// The bytes of the first `letters` letters of `text`, or all of it.
std::size_t BytesOfLetters(std::string_view text, std::size_t letters) {
    std::size_t at = 0;
    // Stops at the start of the letter after the last one wanted, so that its marks stay with it.
    // For "abc" and 2, the count goes 2, 1, 0 and the loop breaks at byte 2.
    for (; at < text.size(); ++at)
        if (StartsALetter(text, at) && letters-- == 0) break;
    return at;
}

// Nine wide to sixteen high, rounded down: 960 gives 540, and 320 gives 180.
int PortraitWidth(int height) {
    return height * 9 / 16;
}

/// Wayland's library, asked for a display that it cannot reach, writes its own error to the terminal; with neither its
/// display's name nor its folder set there is none to reach, so only X is tried.
void TryOnlyReachableDrivers() {
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    // SDL reads this hint as the video subsystem starts, so it has to be set before that.
    if (!set("SDL_VIDEODRIVER") && !set("WAYLAND_DISPLAY") && !set("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// With no display SDL falls back to a driver that shows nothing, and the game would seem to hang.
bool FellBackToNoDisplay() {
    // Call this only once video has started: until then SDL returns null for the driver's name,
    // which a string_view cannot be made from. Both callers test Started() first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that was asked for by name is accepted, even one that shows nothing.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

int HeightThatFits() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return PREFERRED_HEIGHT;
    // The allowance leaves room for the title bar, which is not part of the height asked for. A
    // usable height of 1080 gives 1016, cut to 960; 768 gives 704; 300 gives 236, raised to 320.
    return std::clamp(usable.h - TITLE_BAR_ALLOWANCE, MINIMUM_HEIGHT, PREFERRED_HEIGHT);
}

// Only the keys that edit, confirm or paste make an event here. Typed characters come to Poll as
// SDL_TEXTINPUT, so giving them here as well would enter them twice.
std::optional<platform::InputEvent> KeyEvent(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return {{Kind::Backspace}};
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return {{Kind::Enter}};
    if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) {
        // SDL hands over a string that the caller must free, so an owner takes it at once. An
        // empty clipboard makes no event.
        const SdlPtr<char> pasted(SDL_GetClipboardText());
        if (pasted && *pasted) return {{.kind = Kind::Text, .text = pasted.get()}};
    }
    return std::nullopt;
}

// SDL frees a renderer's textures along with the renderer, so one of these must be gone before the
// Window that made it.
class SdlTexture final : public platform::Texture {
public:
    // SDL refuses a texture with no width or height, so an empty bitmap gets one of a single
    // pixel, which Update then leaves unwritten.
    SdlTexture(SDL_Renderer* renderer, const platform::Bitmap& bitmap)
        : texture(Require(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            std::max(bitmap.width, 1), std::max(bitmap.height, 1)),
                          "Cannot create a texture")) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Update(bitmap);
    }

    // The texture keeps the size it was made with, so a later bitmap must be no larger. Rows are
    // expected to follow each other without gaps, four bytes to a pixel.
    void Update(const platform::Bitmap& bitmap) override {
        const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
        if (!bitmap.pixels.empty()) SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
    }

    SDL_Texture* Get() const { return texture.get(); }

private:
    SdlPtr<SDL_Texture> texture;
};

} // namespace

// The order of the members matters: they are destroyed from last to first, so the renderer goes
// before its window, and both before the video subsystem stops.
struct Window::Native {
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
};

Window::Window(const std::string& title) {
    // Fingers and the mouse are read from their own events, and a copy that SDL makes of one as the other is
    // ignored, so nothing is pressed twice. SDL reports SIGINT and SIGTERM as SDL_QUIT.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    TryOnlyReachableDrivers();
    native = std::make_unique<Native>();
    // The order of the two tests matters, as the second needs video to have started.
    if (!native->video.Started() || FellBackToNoDisplay())
        throw NoDisplay("There is no display to open a window on. Start the game from a graphical desktop, "
                        "where DISPLAY or WAYLAND_DISPLAY is set.");

    const int height = HeightThatFits();
    native->window =
        Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PortraitWidth(height),
                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "Cannot open the window");
    SDL_SetWindowMinimumSize(native->window.get(), PortraitWidth(MINIMUM_HEIGHT), MINIMUM_HEIGHT);
    native->renderer = Require(SDL_CreateRenderer(native->window.get(), -1, 0), "Cannot draw in the window");
    // With no flags asked for, SDL may settle for its software renderer. That is only warned of,
    // and the game goes on.
    if (SDL_RendererInfo info;
        SDL_GetRendererInfo(native->renderer.get(), &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE)
        platform::LogWarning("OpenGL is not available, so some pictures will be drawn wrongly. Install Mesa.");
    SetTargetFrameRate(DEFAULT_FRAME_RATE);
}

// Defined here and not in the header because destroying a Native needs its full definition.
Window::~Window() = default;

// The whole output, measured in pixels and not in the window's own units; on a dense display the
// two differ.
platform::PixelRect Window::SafeArea() const {
    platform::PixelRect area;
    SDL_GetRendererOutputSize(native->renderer.get(), &area.width, &area.height);
    return area;
}

std::unique_ptr<platform::Texture> Window::CreateTexture(const platform::Bitmap& bitmap) {
    return std::make_unique<SdlTexture>(native->renderer.get(), bitmap);
}

// The colour is 0xRRGGBB, and higher bits are ignored: 0x242c5c gives red 0x24, green 0x2c and
// blue 0x5c.
void Window::BeginFrame(std::uint32_t color) {
    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(native->renderer.get(), color >> 16 & 0xff, color >> 8 & 0xff, color & 0xff, 0xff);
    SDL_RenderClear(native->renderer.get());
}

void Window::SetClip(std::optional<platform::PixelRect> clip) {
    // A clip with no area is remembered, and DrawTriangles then returns before it asks SDL for
    // anything.
    clippedAway = clip && (clip->width <= 0 || clip->height <= 0);
    const SDL_Rect area = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
    SDL_RenderSetClipRect(native->renderer.get(), clip ? &area : nullptr);
}

// Any texture given must come from CreateTexture of this window, as it is cast without a check.
// Where there are indices there must be vertices too, since the first one is read.
void Window::DrawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                           std::span<const int> indices, platform::Blend blend) {
    if (clippedAway || indices.empty()) return;
    SDL_Texture* pixels = texture ? static_cast<const SdlTexture*>(texture)->Get() : nullptr;
    const SDL_BlendMode mode = blend == platform::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // Either keeps its last mode, so it is set again at each call.
    if (pixels)
        SDL_SetTextureBlendMode(pixels, mode);
    else
        SDL_SetRenderDrawBlendMode(native->renderer.get(), mode);

    // SDL steps through one interleaved array by this stride, once each for positions, colours and
    // texture coordinates. This relies on the layout of Vertex: y straight after x, v after u, and
    // r, g, b and a as four bytes in a row.
    constexpr int STRIDE = sizeof(platform::Vertex);
    const platform::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(native->renderer.get(), pixels, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.r), STRIDE, &first.u, STRIDE,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void Window::EndFrame() {
    SDL_RenderPresent(native->renderer.get());
    // A late frame starts the schedule afresh: the next ones do not hurry to catch up.
    frameDue = std::max(frameDue + framePeriod, std::chrono::steady_clock::now());
    // With a period of 16 ms and a frame due at 100, one that ends at 105 sleeps until 116. One
    // that ends at 130 makes 130 the new due time and hardly sleeps, and the next is due at 146.
    std::this_thread::sleep_until(frameDue);
}

void Window::SetVerticalSync(bool on) {
    SDL_RenderSetVSync(native->renderer.get(), on);
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    // The second is turned into nanoseconds before the division, as whole seconds divided by 60
    // would give 0. A rate of 60 gives 16,666,666 ns; zero or less falls back to the default.
    framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) /
                  (framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE);
}

void Window::SetKeepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Mouse positions come in window units and are scaled to pixels. A window 540 wide with an output
// of 1080 has a density of 2, so x = 100 becomes 200. The width's ratio serves for both axes, and
// the lower bound of 1 keeps a width of 0 from dividing.
platform::InputEvent Window::PointerEvent(Kind kind, int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(native->window.get(), &width, nullptr);
    const float density = static_cast<float>(SafeArea().width) / std::max(width, 1);
    return {kind, x * density, y * density};
}

std::optional<platform::InputEvent> Window::FingerEvent(const SDL_TouchFingerEvent& touch) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    const std::pair id{touch.touchId, touch.fingerId};
    // The first finger down is followed until it lifts, and others give no events meanwhile. A
    // second finger still down when the first lifts stays ignored, because only a new press is
    // taken up.
    if (touch.type == SDL_FINGERDOWN && !finger) finger = id;
    if (finger != id) return std::nullopt;
    if (touch.type == SDL_FINGERUP) finger.reset();
    const Kind kind = touch.type == SDL_FINGERDOWN ? Kind::PointerDown
                      : touch.type == SDL_FINGERUP ? Kind::PointerUp
                                                   : Kind::PointerMove;
    const platform::PixelRect area = SafeArea();
    // SDL gives a finger's place as a fraction of the window, so it is scaled by the output and
    // not by the density: 0.5 of 1080 is 540.
    return platform::InputEvent{kind, touch.x * area.width, touch.y * area.height};
}

std::vector<platform::InputEvent> Window::Poll() {
    std::vector<platform::InputEvent> events;
    // Adds an event only when the state really changes, so repeated notices from SDL are told
    // once.
    const auto change = [&](bool& state, bool value, Kind kind) {
        if (std::exchange(state, value) != value) events.push_back({kind});
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.push_back({Kind::Quit}); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            events.push_back(PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            events.push_back(PointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                          event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            events.push_back(PointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY));
            events.back().wheel = event.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (auto touch = FingerEvent(event.tfinger)) events.push_back(std::move(*touch));
            break;
        case SDL_TEXTINPUT: events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            if (auto key = KeyEvent(event.key.keysym)) events.push_back(std::move(*key));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: change(focused, false, Kind::FocusLost); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: change(focused, true, Kind::FocusGained); break;
            case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
            // A window that is shown is taken as no longer minimized either, whereas restoring one
            // clears only `minimized`.
            case SDL_WINDOWEVENT_SHOWN: hidden = minimized = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: minimized = false; break;
            }
            // Hidden and minimized are kept apart so that the game resumes only when neither
            // holds. Minimized and then hidden gives one Paused, and shown after that gives one
            // Resumed.
            change(away, hidden || minimized, hidden || minimized ? Kind::Paused : Kind::Resumed);
            break;
        }
    }
    return events;
}

namespace {

// Returns null when the font or the surface cannot be had, and callers then do without the
// picture.
SdlPtr<SDL_Surface> DrawnFailure(const std::string& reason) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    struct Closer {
        void operator()(TTF_Font* font) const {
            TTF_CloseFont(font);
            TTF_Quit();
        }
    };
    std::unique_ptr<TTF_Font, Closer> font;
    try {
        // An exception on the way to the font leaves `font` null, so a failure to draw the message
        // does not replace the message itself.
        font.reset(TTF_OpenFont(FontFile().c_str(), DIALOG_TEXT_SIZE));
    } catch (const std::exception&) {
    }
    if (!font) return nullptr;
    std::vector<SdlPtr<SDL_Surface>> lines;
    int width = 0;
    const std::string wrapped = WrapLines(reason, DIALOG_LINE);
    // The `<=` gives an empty text one line and keeps an empty last line after a final newline. In
    // "ab\ncd" the lines start at 0 and 3; the end is then 5, `start` becomes 6 and the loop
    // stops.
    for (std::size_t start = 0; start <= wrapped.size();) {
        const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        const std::string line = wrapped.substr(start, end - start);
        start = end + 1;
        // An empty line is kept as a null entry, since SDL_ttf has nothing to render for it; it
        // still takes up its row below.
        lines.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font.get(), line.c_str(), DIALOG_TEXT));
        if (lines.back()) width = std::max(width, lines.back()->w);
    }
    const int skip = TTF_FontLineSkip(font.get());
    // Three lines with a skip of 18 make a height of 3 * 18 + 2 * 20 = 94.
    SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(
        0, width + 2 * DIALOG_MARGIN, int(lines.size()) * skip + 2 * DIALOG_MARGIN, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) return nullptr;
    SDL_FillRect(picture.get(), nullptr,
                 SDL_MapRGBA(picture->format, DIALOG_PANEL.r, DIALOG_PANEL.g, DIALOG_PANEL.b, DIALOG_PANEL.a));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        SDL_Rect at{DIALOG_MARGIN, DIALOG_MARGIN + int(i) * skip, lines[i]->w, lines[i]->h};
        SDL_BlitSurface(lines[i].get(), nullptr, picture.get(), &at);
    }
    return picture;
}

} // namespace

// Gives an empty bitmap when the reason cannot be drawn.
platform::Bitmap DrawStartFailure(const std::string& reason) {
    const SdlPtr<SDL_Surface> picture = DrawnFailure(reason);
    if (!picture) return {};
    platform::Bitmap bitmap{picture->w, picture->h,
                            std::vector<std::uint8_t>(std::size_t(picture->w * picture->h) * 4)};
    // Copied row by row, because a surface's rows may be padded: `pitch` is their true length in
    // bytes, while the bitmap's rows are exactly width * 4.
    for (int y = 0; y < picture->h; ++y)
        std::memcpy(&bitmap.pixels[std::size_t(y * picture->w) * 4],
                    static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch,
                    std::size_t(picture->w) * 4);
    return bitmap;
}

namespace {

/// In a window of the game's own, drawn in the game's font, which has the letters of the languages that a path may
/// be written in where the system's message box may have a font without them. False where no such window opens.
bool ShowInOwnWindow(const std::string& title, const std::string& reason) {
    TryOnlyReachableDrivers();
    // Declared first so that it is destroyed last, after the texture, renderer and window that
    // need it.
    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video.Started() || FellBackToNoDisplay()) return false;
    const SdlPtr<SDL_Surface> picture = DrawnFailure(reason);
    if (!picture) return false;
    const SdlPtr<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture->w, picture->h, 0));
    if (!window) return false;
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    const SdlPtr<SDL_Texture> texture(renderer ? SDL_CreateTextureFromSurface(renderer.get(), picture.get()) : nullptr);
    if (!texture) return false;
    // It stays until it is closed, clicked or a key is pressed, and is drawn again after each event.
    for (SDL_Event event;;) {
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        // A failed wait still counts as shown, so the message box does not follow the window.
        if (!SDL_WaitEvent(&event)) return true;
        const bool closed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
        if (event.type == SDL_QUIT || closed || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP)
            return true;
    }
}

} // namespace

// The message box gets the same line breaks as the drawn picture. Only when it fails too does the
// log say so.
void ShowStartFailure(const std::string& title, const std::string& reason) {
    if (ShowInOwnWindow(title, reason)) return;
    const std::string lines = WrapLines(reason, DIALOG_LINE);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0)
        platform::LogWarning("Could not show why the game cannot start: {}", SDL_GetError());
}

// Breaks `text` at spaces so that no line has more than `width` letters, which must be at least 1
// or a long word would never get shorter. Newlines in the text are kept, and spaces that would
// begin a line are dropped.
std::string WrapLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t line = 0; // The letters of the line being filled.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        const bool lineEnds = end < text.size() && text[end] == '\n';
        start = end + 1;
        std::size_t letters = Letters(word);
        // The 1 is the space before the word. With "hello world", 5 + 1 + 5 = 11 fits a width of
        // 11, but at 10 "world" goes to a new line.
        if (line > 0 && line + 1 + letters > width) {
            lines += '\n';
            line = 0;
        } else if (line > 0) {
            lines += ' ';
            ++line;
        }
        // Reached with a word too long only when the line is empty, as any other has been broken
        // above; so `line` never exceeds `width` and the subtraction cannot wrap round.
        while (letters > width - line) {
            const std::string_view fits = word.substr(0, BytesOfLetters(word, width - line));
            const std::size_t slash = fits.rfind('/');
            // A long path is cut after the last slash that fits, or else at the full width. At a
            // width of 10, "/home/user/file" fits as "/home/user", so it is cut to "/home/", and
            // "user/file" goes on the next line. A slash at the very start does not count, as it
            // would stand alone on a line.
            const std::size_t take = slash != fits.npos && slash > 0 ? slash + 1 : fits.size();
            lines.append(word.substr(0, take)) += '\n';
            line = 0;
            // The letters taken are counted before the word is shortened, while its front still
            // holds them.
            letters -= Letters(word.substr(0, take));
            word.remove_prefix(take);
        }
        lines += word;
        line += letters;
        if (lineEnds) {
            lines += '\n';
            line = 0;
        }
    }
    return lines;
}

} // namespace desktop
