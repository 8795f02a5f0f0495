/*
 * Decodes a video held in memory into an RGBA picture of fixed size. Opening it sets up the
 * container and the decoder and decodes the first frame ahead into `next`. AdvanceTo then swaps
 * `next` into `current` for as long as it is due, and scales only the last of these into the
 * picture. Nothing seeks back, so an earlier time leaves the picture as it is.
 */
#include "desktop/FfmpegVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace desktop {
namespace {

/// Videos are downloads, so only containers that hold their own data are read: a playlist could name local files.
constexpr const char* CONTAINERS = "mov,matroska,ogg,avi";
// The decoder refuses frames of more than 16,777,216 pixels, which bounds the memory that one
// frame can claim.
constexpr std::int64_t MAX_PIXELS = 4096 * 4096;
constexpr int READ_BUFFER_BYTES = 32 * 1024;

struct Release {
    void operator()(AVIOContext* io) const {
        // FFmpeg may have replaced the buffer it was given, so the one to free is read from the
        // context, which does not free it itself.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// A file in memory, with the two callbacks that FFmpeg reads it through.
struct MemoryFile {
    std::string bytes;
    std::int64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int capacity) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        const auto count = std::min<std::int64_t>(capacity, std::ssize(file.bytes) - file.position);
        // A seek may have gone past the end, so the count can be negative. With 100 bytes, a
        // position of 90 and room for 32, this call gives 10 and the next reports the end.
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(buffer, file.bytes.data() + file.position, count);
        file.position += count;
        return static_cast<int>(count);
    }

    /// FFmpeg turns every relative seek into one from the start before it calls this.
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // This asks for the size of the file and must not move the position.
        if (whence & AVSEEK_SIZE) return std::ssize(file.bytes);
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        return file.position = offset;
    }
};

class FfmpegStream : public platform::VideoStream {
public:
    FfmpegStream(std::string bytes, int width, int height)
        : file{std::move(bytes)}, picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)} {
        // Draw writes only the area that the video covers, so the borders stay the opaque black
        // set here.
        for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    }

    // The order matters, as each step uses what the one before it opened. A video without a single
    // decodable frame does not open.
    bool Open() { return OpenContainer() && OpenDecoder() && (hasNext = DecodeNext()); }

    // With frames at 0, 0.04 and 0.08 seconds, a first call with 0.05 swaps twice, draws the one
    // at 0.04 and leaves the one at 0.08 waiting. False means that the picture has not changed.
    bool AdvanceTo(double seconds) override {
        bool changed = false;
        for (; hasNext && NextTime() <= seconds; hasNext = DecodeNext()) {
            std::swap(current, next);
            changed = true;
        }
        return changed && Draw(*current);
    }

    const platform::Bitmap& Picture() const override { return picture; }

private:
    bool OpenContainer() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(READ_BUFFER_BYTES));
        // FFmpeg keeps the address of `file`, so the stream must not move once it is open.
        io.reset(avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, &file, MemoryFile::Read, nullptr, MemoryFile::Seek));
        AVFormatContext* opened = avformat_alloc_context();
        opened->pb = io.get();
        // Copied with FFmpeg's allocator, because the context frees this string itself.
        opened->format_whitelist = av_strdup(CONTAINERS);
        if (avformat_open_input(&opened, "", nullptr, nullptr) < 0) return false; // It frees the context on failure.
        format.reset(opened);
        return true;
    }

    bool OpenDecoder() {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0) return false;
        stream = format->streams[index];
        decoder.reset(avcodec_alloc_context3(codec));
        decoder->max_pixels = MAX_PIXELS;
        return avcodec_parameters_to_context(decoder.get(), stream->codecpar) >= 0 &&
               avcodec_open2(decoder.get(), codec, nullptr) >= 0;
    }

    /// Fills `next`; false at the end of the video.
    bool DecodeNext() {
        int result;
        // EAGAIN means that the decoder needs more input before it can give a frame, so packets
        // are fed until one comes out.
        while ((result = avcodec_receive_frame(decoder.get(), next.get())) == AVERROR(EAGAIN)) {
            if (av_read_frame(format.get(), packet.get()) < 0) {
                // At the end of the file an empty packet makes the decoder give up the frames it
                // still holds; after these it reports the end, which leaves the loop.
                if (avcodec_send_packet(decoder.get(), nullptr) < 0) return false;
                continue;
            }
            if (packet->stream_index == stream->index) avcodec_send_packet(decoder.get(), packet.get());
            // Each packet read holds a reference that must be released, also when it belongs to
            // another stream, such as the sound.
            av_packet_unref(packet.get());
        }
        return result >= 0;
    }

    /// When `next` is due, in seconds after the first frame.
    double NextTime() {
        // A frame without a timestamp counts as due at once.
        if (next->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        const double time = static_cast<double>(next->best_effort_timestamp) * av_q2d(stream->time_base);
        // If the first timestamp is 1.5 seconds, a frame stamped 1.75 is due at 0.25.
        if (!firstTime) firstTime = time;
        return time - *firstTime;
    }

    bool Draw(const AVFrame& frame) {
        // The smaller ratio keeps the whole frame in view: 1280 by 640 in a picture of 320 by 320
        // is scaled by 0.25 to 320 by 160, with 80 rows left free above and below.
        const double scale = std::min(1.0 * picture.width / frame.width, 1.0 * picture.height / frame.height);
        const int width = std::max(1, static_cast<int>(frame.width * scale));
        const int height = std::max(1, static_cast<int>(frame.height * scale));
        // The call either reuses the old scaler or frees it and makes another, so ownership is
        // given up to it and the result taken back.
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return false;

        // The scaler writes past the end of a row, so it gets a padded frame of its own.
        if (scaled->width != width || scaled->height != height) av_frame_unref(scaled.get());
        if (sws_scale_frame(scaler.get(), scaled.get(), &frame) < 0) return false;
        const std::size_t left = (picture.width - width) / 2;
        const std::size_t top = (picture.height - height) / 2;
        // Copied row by row, since a scaled row may be padded to more than its width in bytes.
        for (int row = 0; row < height; ++row) {
            std::memcpy(&picture.pixels[((top + row) * picture.width + left) * 4],
                        scaled->data[0] + row * scaled->linesize[0], std::size_t{4} * width);
        }
        return true;
    }

    MemoryFile file;
    platform::Bitmap picture;
    // Declared before `format`, so that the container is closed while its reader still exists.
    Owned<AVIOContext> io;
    Owned<AVFormatContext> format;
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> decoder;
    Owned<SwsContext> scaler;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> current{av_frame_alloc()}, next{av_frame_alloc()}, scaled{av_frame_alloc()};
    bool hasNext = false;
    std::optional<double> firstTime;
};

} // namespace

std::unique_ptr<platform::VideoStream> FfmpegVideo::Open(std::string bytes, int width, int height) {
    // The picture's buffer is sized from these, so they must be positive before a stream is made.
    if (width <= 0 || height <= 0) return nullptr;
    av_log_set_level(AV_LOG_QUIET);
    auto stream = std::make_unique<FfmpegStream>(std::move(bytes), width, height);
    return stream->Open() ? std::move(stream) : nullptr;
}

} // namespace desktop
