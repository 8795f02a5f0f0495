/// Ownership of SDL's objects. For this folder's source files only.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Owns what an SDL call made, or throws `failure` with SDL's reason when it made nothing.
template <class T>
SdlPtr<T> Require(T* made, const char* failure) {
    if (!made) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
    return SdlPtr<T>(made);
}

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started) SDL_QuitSubSystem(flag);
    }

    bool Started() const { return started; }

private:
    Uint32 flag;
    bool started;
};

} // namespace desktop
