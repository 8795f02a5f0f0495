/// Video decoding through FFmpeg.
#pragma once

#include "platform/Video.h"

namespace desktop {

class FfmpegVideo : public platform::Video {
public:
    std::unique_ptr<platform::VideoStream> Open(std::string bytes, int width, int height) override;
};

} // namespace desktop
