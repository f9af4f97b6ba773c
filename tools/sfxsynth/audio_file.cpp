/*
 * Reads and writes sounds as 16-bit PCM WAV or Ogg Vorbis, with Audio holding one float vector per
 * channel in between. decodeAudio looks at the first four bytes and passes the data on to
 * decodeWav or decodeOgg; the latter lets vorbisfile read from memory through the Reader
 * callbacks. encodeWav writes its bytes directly, while encodeOgg drives an OggEncoder, which must
 * be built, fed in order and then finished once. Failures are thrown as AudioFileError.
 */
#include "audio_file.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sfx {
namespace {

void put(Bytes& b, std::uint32_t v, int size) {
    // Lowest byte first, as WAV stores its numbers: 0x1234 in 2 bytes becomes 0x34, 0x12.
    for (int i = 0; i < size; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

std::uint32_t get(const Bytes& b, std::size_t at, int size) {
    // Checked before any byte is read, so a header that is cut short ends in an exception.
    if (at + std::size_t(size) > b.size()) throw AudioFileError("truncated WAV file");
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint32_t(b[at + std::size_t(i)]) << (8 * i);
    return v;
}

bool startsWith(const Bytes& b, const char* tag) {
    return b.size() >= 4 && std::memcmp(b.data(), tag, 4) == 0;
}

Audio decodeWav(const Bytes& b) {
    if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) throw AudioFileError("not a WAV file");
    Audio a;
    int channels = 0, bits = 0;
    // Walks the chunks, starting behind the 12 bytes of RIFF tag, size and WAVE tag. Chunks other
    // than format and data are skipped by their size.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = get(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (get(b, body, 2) != 1) throw AudioFileError("WAV is not plain PCM");
            channels = int(get(b, body + 2, 2));
            a.rate = int(get(b, body + 4, 4));
            bits = int(get(b, body + 14, 2));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // Both values are still 0 when no format chunk came before the data, so this also
            // catches the wrong order.
            if (bits != 16 || channels < 1)
                throw AudioFileError("WAV must be 16-bit PCM with a format chunk first");
            // The stated size is limited to the bytes really present, and the division drops an
            // incomplete last frame: 10 bytes of stereo make 10 / 4 = 2 frames.
            std::size_t frames = std::min<std::size_t>(size, b.size() - body) / (2u * std::size_t(channels));
            a.channels.assign(std::size_t(channels), std::vector<float>(frames));
            // Samples lie interleaved and are sorted into channels here. Dividing by 32767 mirrors
            // encodeWav; the lowest value, -32768, lands just below -1.
            for (std::size_t i = 0; i < frames; ++i)
                for (std::size_t c = 0; c < std::size_t(channels); ++c)
                    a.channels[c][i] =
                        float(std::int16_t(get(b, body + 2 * (i * std::size_t(channels) + c), 2))) / 32767.0f;
            return a;
        }
        // Chunks start at even offsets, so an odd size is followed by one filler byte: size 5
        // moves on by 6.
        at = body + size + (size & 1u);
    }
    throw AudioFileError("WAV has no data chunk");
}

// A read position in bytes owned by the caller, which must outlive it. `at` never passes the end,
// so the subtraction in readMemory cannot wrap.
struct Reader {
    const Bytes& bytes;
    std::size_t at = 0;
};

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    std::size_t n = std::min(size * count, r->bytes.size() - r->at);
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
    // Follows fread: the result counts items, not bytes, and 0 means the end.
    return size ? n / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    ogg_int64_t base = whence == SEEK_CUR   ? ogg_int64_t(r->at)
                       : whence == SEEK_END ? ogg_int64_t(r->bytes.size())
                                            : 0;
    // A target outside the data is refused and the position kept; the end itself is allowed, as
    // vorbisfile seeks there to learn the length.
    if (base + offset < 0 || base + offset > ogg_int64_t(r->bytes.size())) return -1;
    r->at = std::size_t(base + offset);
    return 0;
}

long tellMemory(void* source) {
    return long(static_cast<Reader*>(source)->at);
}

Audio decodeOgg(const Bytes& bytes) {
    Reader reader{bytes};
    OggVorbis_File file;
    // The close callback is null because the bytes belong to the caller.
    ov_callbacks io{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0)
        throw AudioFileError("not an Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&file, -1);
    Audio a;
    a.rate = int(info->rate);
    a.channels.resize(std::size_t(info->channels));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // May return fewer frames than the 4096 asked for: 0 is the end and a negative value an
        // error. pcm points into the decoder's own buffers, which the next call reuses, so the
        // samples are copied at once.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            throw AudioFileError("damaged Ogg Vorbis stream");
        }
        for (std::size_t c = 0; c < a.channels.size(); ++c)
            a.channels[c].insert(a.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&file);
    return a;
}

// Holds the encoder's state for one stream and appends its pages to `out`.
class OggEncoder {
  public:
    OggEncoder(const Audio& a, double quality, Bytes& out) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, long(a.channels.size()), long(a.rate), float(quality)) != 0) {
            // The destructor will not run after this throw, and only info_ has been set up so far.
            vorbis_info_clear(&info_);
            throw AudioFileError("the Vorbis encoder refuses this rate and channel count");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The serial number only has to differ between streams in one file, and there is one here.
        // Being constant, it does not make the output vary from run to run.
        ogg_stream_init(&stream_, 0x56785346);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Flushing forces the three headers out now, so that the audio begins on a fresh page as
        // Vorbis in Ogg requires.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) write(page);
    }
    ~OggEncoder() {
        // Torn down in the reverse order of setup, since the later states refer to the earlier
        // ones.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    // `count` must not be 0, because libvorbis takes a write of 0 frames as the end of the stream.
    void feed(const Audio& a, std::size_t from, std::size_t count) {
        float** buffer = vorbis_analysis_buffer(&dsp_, int(count));
        for (std::size_t c = 0; c < a.channels.size(); ++c)
            std::copy_n(a.channels[c].begin() + std::ptrdiff_t(from), count, buffer[c]);
        vorbis_analysis_wrote(&dsp_, int(count));
        drain();
    }
    void finish() {
        // The 0 marks the end, which lets the encoder give up its last blocks; the flush then
        // writes the final page even if it is not full.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) write(page);
    }

  private:
    void write(const ogg_page& page) {
        out_.insert(out_.end(), page.header, page.header + page.header_len);
        out_.insert(out_.end(), page.body, page.body + page.body_len);
    }
    void drain() {
        ogg_packet packet;
        ogg_page page;
        // Passes on whatever is ready: samples become blocks, blocks packets, packets pages.
        // pageout yields only pages that are full enough, and the rest waits for later calls or
        // for finish.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page)) write(page);
            }
        }
    }

    Bytes& out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

Bytes encodeWav(const Audio& a) {
    const auto channels = std::uint32_t(a.channels.size());
    const auto dataSize = std::uint32_t(a.frames() * channels * 2);
    Bytes b;
    put(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header adds 36. One second of
    // mono at 44100 Hz has 88200 data bytes and writes 88236 here.
    put(b, 36 + dataSize, 4);
    put(b, "WAVE");
    put(b, "fmt ");
    put(b, 16, 4);
    put(b, 1, 2);  // PCM
    put(b, channels, 2);
    put(b, std::uint32_t(a.rate), 4);
    put(b, std::uint32_t(a.rate) * channels * 2, 4);
    put(b, channels * 2, 2);
    put(b, 16, 2);
    put(b, "data");
    put(b, dataSize, 4);
    for (std::size_t i = 0; i < a.frames(); ++i)
        for (const auto& ch : a.channels) {
            // Clamped first, because a sample beyond 1 would not fit 16 bits: 1.5 is stored as
            // 32767, and 0.5 as 16384.
            long q = std::lround(std::clamp(double(ch[i]), -1.0, 1.0) * 32767.0);
            put(b, std::uint32_t(std::uint16_t(std::int16_t(q))), 2);
        }
    return b;
}

Bytes encodeOgg(const Audio& a, double quality) {
    Bytes out;
    OggEncoder encoder(a, quality, out);
    // Feeds blocks of 1024 frames with the remainder last: 2500 frames go in as 1024, 1024 and
    // 452.
    for (std::size_t from = 0; from < a.frames(); from += 1024)
        encoder.feed(a, from, std::min<std::size_t>(1024, a.frames() - from));
    encoder.finish();
    return out;
}

Audio decodeAudio(const Bytes& bytes) {
    if (startsWith(bytes, "RIFF")) return decodeWav(bytes);
    if (startsWith(bytes, "OggS")) return decodeOgg(bytes);
    throw AudioFileError("neither a WAV nor an Ogg Vorbis file");
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AudioFileError(path + ": cannot be read");
    // Stream-buffer iterators take the bytes as they are, where formatted reading would skip
    // whitespace.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw AudioFileError(path + ": cannot be written");
}

}  // namespace sfx
