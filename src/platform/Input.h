/// What the player and the system do to the app: one pointer, typed text and the life cycle.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel, ///< `wheel` notches, positive away from the player, with the pointer at x, y.
        Text,  ///< Typed or pasted.
        Backspace,
        Enter,
        FocusLost,
        FocusGained,
        Paused,
        Resumed,
        Quit,
    };

    Kind kind;
    float x = 0, y = 0; ///< Window pixels, as the display counts them.
    float wheel = 0;
    std::string text = {}; ///< UTF-8.
};

class Input {
public:
    virtual ~Input() = default;
    /// Everything that has happened since the last call, in order.
    virtual std::vector<InputEvent> Poll() = 0;
};

} // namespace platform
