/// Turns a video file into pictures.
#pragma once

#include "platform/Images.h"

#include <memory>
#include <string>

namespace platform {

/// One video being played, without its sound.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// Decodes up to `seconds` from the start, which only moves forward. True when Picture has changed. The last
    /// picture stays when the video ends or turns out to be damaged.
    virtual bool AdvanceTo(double seconds) = 0;
    /// Of the size asked for: the video in its own proportions, centred on black.
    virtual const Bitmap& Picture() const = 0;
};

class Video {
public:
    virtual ~Video() = default;

    /// Takes an MP4, WebM, Matroska, Ogg or AVI file's contents; nothing when they are not a video.
    virtual std::unique_ptr<VideoStream> Open(std::string bytes, int width, int height) = 0;
};

} // namespace platform
