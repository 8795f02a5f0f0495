/*
 * Encodes twenty flat-coloured frames as MPEG-4, writes them into an MP4 file in the scratch
 * folder and returns the file's bytes. Encoder, stream and file are set up first, then each frame
 * passes through the encoder and its packets go to the file. The file is finished and closed
 * before it is read back.
 */
#include "TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>
#include <fstream>

namespace zelk {

std::string RedThenBlueVideo(const std::filesystem::path& scratch) {
    constexpr int RATE = 10;
    constexpr std::uint8_t YUV[2][3] = {{81, 90, 240}, {41, 240, 110}};
    const std::string path = scratch / "video.mp4";

    AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame = av_frame_alloc();
    frame->width = encoder->width = 36;
    frame->height = encoder->height = 64;
    frame->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, RATE};
    // MP4 keeps the codec headers in the file header, so this must be set before the encoder opens
    // and its parameters are copied to the stream.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(encoder, nullptr, nullptr);
    av_frame_get_buffer(frame, 0);

    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str());
    AVStream* stream = avformat_new_stream(file, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (avformat_write_header(file, nullptr) < 0) throw std::runtime_error("cannot write " + path);

    AVPacket* packet = av_packet_alloc();
    // The timestamp is also the loop counter: 0 to 9 divided by RATE picks the red row of YUV, 10
    // to 19 the blue one.
    for (frame->pts = 0; frame->pts < 2 * RATE; ++frame->pts) {
        // The encoder may still hold a reference to the previous picture's buffer.
        av_frame_make_writable(frame);
        for (int plane = 0; plane < 3; ++plane) {
            // In 4:2:0 the two colour planes have half the rows, 32 instead of 64.
            const int rows = plane == 0 ? frame->height : frame->height / 2;
            std::memset(frame->data[plane], YUV[frame->pts / RATE][plane], frame->linesize[plane] * rows);
        }
        avcodec_send_frame(encoder, frame);
        while (avcodec_receive_packet(encoder, packet) == 0) {
            // One tick of the encoder's time base, so it must be set before the rescaling.
            packet->duration = 1;
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            av_interleaved_write_frame(file, packet);
        }
    }
    av_write_trailer(file);

    avio_closep(&file->pb);
    avformat_free_context(file);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    std::ifstream written(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(written), {}};
}

} // namespace zelk
