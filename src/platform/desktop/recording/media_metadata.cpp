/*
 * Changes a recording's tags by copying its packets, without re-encoding, into a new MP4 that
 * carries the old tags with the new ones laid over them. writeMediaTags() has copyWithTags() build
 * that copy beside the recording and renames it over the original only once it is complete, so a
 * failed copy leaves the recording as it was. Remux owns the FFmpeg objects and frees them on
 * every return path. readMediaTags() opens a file just to list its tags.
 */
#include "platform/desktop/recording/media_metadata.h"

#include <cstdio>
#include <vector>

#include "platform/desktop/recording/ffmpeg_error.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace engine {

namespace {

struct Remux {
    AVFormatContext* in = nullptr;
    AVFormatContext* out = nullptr;
    AVPacket* packet = nullptr;
    // Copes with a half-built state, as the free calls accept null. The output file is closed
    // first because its handle lives in the context freed next.
    ~Remux() {
        av_packet_free(&packet);
        if (out && out->pb) avio_closep(&out->pb);
        avformat_free_context(out);
        avformat_close_input(&in);
    }
};

bool copyWithTags(const std::string& from, const std::string& to, const MediaTags& tags, std::string& error) {
    Remux r;
    int rc = avformat_open_input(&r.in, from.c_str(), nullptr, nullptr);
    if (rc < 0) return error = ffmpegError(("reading " + from).c_str(), rc), false;
    rc = avformat_find_stream_info(r.in, nullptr);
    if (rc < 0) return error = ffmpegError("reading the streams", rc), false;
    // The format is named outright, since the .part ending of the target would not reveal it.
    rc = avformat_alloc_output_context2(&r.out, nullptr, "mp4", to.c_str());
    if (rc < 0 || !r.out) return error = ffmpegError("creating the MP4 container", rc), false;
    for (unsigned i = 0; i < r.in->nb_streams; ++i) {
        AVStream* source = r.in->streams[i];
        AVStream* copy = avformat_new_stream(r.out, nullptr);
        if (!copy) return error = "out of memory for a stream", false;
        rc = avcodec_parameters_copy(copy->codecpar, source->codecpar);
        if (rc < 0) return error = ffmpegError("copying a stream", rc), false;
        // The source container's tag may not suit MP4; zero lets the muxer choose.
        copy->codecpar->codec_tag = 0;
        copy->time_base = source->time_base;
    }
    av_dict_copy(&r.out->metadata, r.in->metadata, 0);
    // Set after the old tags are copied, so a new value replaces the old one under the same key.
    for (const auto& [key, value] : tags) av_dict_set(&r.out->metadata, key.c_str(), value.c_str(), 0);
    rc = avio_open(&r.out->pb, to.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) return error = ffmpegError(("opening " + to).c_str(), rc), false;
    AVDictionary* options = nullptr;
    // Free-form keys only reach an MP4 file as metadata tags.
    av_dict_set(&options, "movflags", "use_metadata_tags+faststart", 0);
    rc = avformat_write_header(r.out, &options);
    av_dict_free(&options);
    if (rc < 0) return error = ffmpegError("writing the MP4 header", rc), false;
    r.packet = av_packet_alloc();
    if (!r.packet) return error = "out of memory for a packet", false;
    while ((rc = av_read_frame(r.in, r.packet)) >= 0) {
        AVStream* source = r.in->streams[r.packet->stream_index];
        AVStream* copy = r.out->streams[r.packet->stream_index];
        // Writing the header may have changed the copy's time base. From 1/30 to 1/15360, for
        // example, timestamp 3 becomes 1536.
        av_packet_rescale_ts(r.packet, source->time_base, copy->time_base);
        r.packet->pos = -1;
        rc = av_interleaved_write_frame(r.out, r.packet);
        if (rc < 0) return error = ffmpegError("writing the shared copy", rc), false;
    }
    // The loop ends on any negative code, and only end of file means that every packet was read.
    if (rc != AVERROR_EOF) return error = ffmpegError("reading the recording", rc), false;
    rc = av_write_trailer(r.out);
    if (rc >= 0 && r.out->pb->error < 0) rc = r.out->pb->error;
    // Closing flushes the last bytes and can still fail, so its result counts. It also nulls the
    // handle, so the destructor does not close it again.
    if (rc >= 0) rc = avio_closep(&r.out->pb);
    if (rc < 0) return error = ffmpegError("finishing the shared copy", rc), false;
    return true;
}

}  // namespace

bool writeMediaTags(const std::string& path, const MediaTags& tags, std::string& error) {
    quietFfmpegLog();
    const std::string temporary = path + ".part";  // not an .mp4 until it is whole
    if (!copyWithTags(path, temporary, tags, error)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "replacing " + path + " failed";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

MediaTags readMediaTags(const std::string& path) {
    MediaTags tags;
    AVFormatContext* in = nullptr;
    // A file that cannot be opened gives an empty list, just like one without tags.
    if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return tags;
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(in->metadata, "", entry, AV_DICT_IGNORE_SUFFIX))) tags.emplace_back(entry->key, entry->value);
    avformat_close_input(&in);
    return tags;
}

}  // namespace engine
