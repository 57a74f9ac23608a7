/*
 * Encodes a mono signal as Ogg Vorbis bytes in memory. The Encoder constructor sets libvorbis to
 * variable bitrate at MusicRate and the chosen quality, then writes the headers. write feeds
 * samples in, drain pulls the encoded packets into the Ogg stream, and appendPages copies the
 * finished pages into bytes_. A last write with a count of 0 ends the stream, and the destructor
 * clears the library state in reverse order of setup.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "ToolError.h"

namespace {

constexpr size_t BlockSamples = 4096;

// The encoder's state, released however the encoding ends.
class Encoder {
public:
    explicit Encoder(const VorbisSettings& settings);
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Samples in; a count of 0 marks the end of the stream.
    void write(const float* samples, size_t count);
    // Returns a copy of everything paged out so far.
    Bytes bytes() const { return bytes_; }

private:
    void writeHeaders(const std::string& title);
    void drain();
    void appendPages(bool flush);

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    Bytes bytes_;
};

Encoder::Encoder(const VorbisSettings& settings) {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
    // One channel, so the stream is mono. Only info_ and comment_ are set up at this point, so
    // only they are cleared before Fail.
    if (vorbis_encode_init_vbr(&info_, 1, MusicRate, settings.quality) != 0) {
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        Fail("the Vorbis encoder refuses quality " + std::to_string(settings.quality));
    }
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, settings.serial);
    writeHeaders(settings.title);
}

Encoder::~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
}

// The three header packets, flushed so that the audio starts on a page of
// its own as the format asks.
void Encoder::writeHeaders(const std::string& title) {
    vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    for (ogg_packet* packet : {&identification, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
    appendPages(true);
}

void Encoder::write(const float* samples, size_t count) {
    if (count > 0) {
        // The analysis buffer holds one array per channel; with one channel only buffer[0] is
        // filled. Blocks of at most BlockSamples keep the int cast in range.
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        std::copy(samples, samples + count, buffer[0]);
    }
    // With a count of 0 this call tells libvorbis that the input has ended.
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    drain();
}

// Encodes every block the analysis has ready and pages out the packets.
void Encoder::drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        // With no packet passed here, the block goes to bitrate management, which releases its
        // packets below.
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
            ogg_stream_packetin(&stream_, &packet);
            // pageout gives only the pages libogg chooses to close, so audio packets share pages.
            appendPages(false);
        }
    }
}

void Encoder::appendPages(bool flush) {
    ogg_page page;
    // Flushing forces out whatever is buffered, even as a short page; the headers use it so audio
    // starts a fresh page.
    while ((flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) != 0) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }
}

}  // namespace

Bytes OggVorbisBytes(const Signal& samples, const VorbisSettings& settings) {
    Encoder encoder(settings);
    // 10000 samples go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < samples.size(); at += BlockSamples)
        encoder.write(samples.data() + at, std::min(BlockSamples, samples.size() - at));
    encoder.write(nullptr, 0);
    return encoder.bytes();
}
