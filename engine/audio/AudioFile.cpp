/*
 * Converts between sound files and 16-bit samples without touching the disk. Decode looks at the
 * first four bytes and sends Ogg data to vorbisfile and the rest to libsndfile, each reading the
 * buffer through file-like callbacks. Both paths accept one or two channels at 1000 to 192000 Hz.
 * Encode has libsndfile write into a growing vector, then gives Ogg pages a fixed serial number
 * and new checksums.
 */
#include "engine/audio/AudioFile.h"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A byte buffer seen by libsndfile as a file: read-only over the input, growing when writing.
struct MemoryFile {
    // When reading, data is the caller's buffer and out is null; when writing, out is the target
    // and data stays null. The buffers are borrowed and must outlive the libsndfile handle.
    const uint8_t* data = nullptr;
    std::vector<uint8_t>* out = nullptr;
    sf_count_t size = 0;
    sf_count_t pos = 0;
};

sf_count_t Length(void* u) {
    return static_cast<MemoryFile*>(u)->size;
}
sf_count_t Tell(void* u) {
    return static_cast<MemoryFile*>(u)->pos;
}
sf_count_t Seek(sf_count_t offset, int whence, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    sf_count_t to = base + offset;
    if (to < 0) return -1;
    // A position past the end is accepted: Read then returns 0, and Write fills the gap with the
    // zeros that resize adds.
    f->pos = to;
    return to;
}
sf_count_t Read(void* dst, sf_count_t count, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    if (f->pos >= f->size || count <= 0) return 0;
    sf_count_t n = std::min(count, f->size - f->pos);
    // Fetched on every call, because a growing output vector may have moved its storage.
    const uint8_t* src = f->out ? f->out->data() : f->data;
    std::memcpy(dst, src + f->pos, static_cast<size_t>(n));
    f->pos += n;
    return n;
}
sf_count_t Write(const void* src, sf_count_t count, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    if (!f->out || count <= 0) return 0;
    if (static_cast<size_t>(f->pos + count) > f->out->size())
        f->out->resize(static_cast<size_t>(f->pos + count));
    std::memcpy(f->out->data() + f->pos, src, static_cast<size_t>(count));
    f->pos += count;
    // Rewriting earlier bytes must not shorten the file: 44 bytes written at position 0 of a
    // 100-byte file leave size at 100.
    f->size = std::max(f->size, f->pos);
    return count;
}

SF_VIRTUAL_IO kIo{&Length, &Seek, &Read, &Write, &Tell};

// libsndfile gives every Ogg stream a random serial number; a fixed one makes the same samples encode to the
// same bytes, so content hashes only change when the sound does. Each page's checksum is redone to match.
uint32_t OggCrc(const uint8_t* data, size_t n) {
    // Ogg's checksum starts at zero, takes the highest bit first and has no final inversion, so a
    // common zlib-style CRC-32 would give other values.
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int b = 0; b < 8; ++b) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

void FixOggSerial(std::vector<uint8_t>& ogg) {
    constexpr uint32_t kSerial = 0x5a0a7d11u;
    size_t at = 0;
    // A page header has 27 bytes, the last being the segment count; the segment table follows, and
    // its entries add up to the body length. Two segments of 255 and 10 make a page of 27 + 2 +
    // 265 = 294 bytes. A page that runs past the buffer ends the walk before any of it is changed.
    while (at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0) {
        size_t segments = ogg[at + 26];
        if (at + 27 + segments > ogg.size()) return;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += ogg[at + 27 + i];
        size_t size = 27 + segments + body;
        if (at + size > ogg.size()) return;
        for (int i = 0; i < 4; ++i) ogg[at + 14 + i] = static_cast<uint8_t>(kSerial >> (8 * i));
        // The checksum covers the whole page with its own field zeroed, so the field is cleared
        // first and the sum taken after the serial is in place.
        std::memset(&ogg[at + 22], 0, 4);
        uint32_t crc = OggCrc(&ogg[at], size);
        for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
        at += size;
    }
}

// Ogg Vorbis is read with the reference decoder: it copes with cut and damaged streams without leaking.
struct VorbisSource {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};
size_t VorbisRead(void* dst, size_t size, size_t count, void* u) {
    auto* s = static_cast<VorbisSource*>(u);
    // VorbisSeek refuses targets past the end, so pos never exceeds the size and this unsigned
    // subtraction cannot wrap.
    size_t n = std::min(size * count, s->bytes.size() - s->pos);
    std::memcpy(dst, s->bytes.data() + s->pos, n);
    s->pos += n;
    return size ? n / size : 0;
}
int VorbisSeek(void* u, ogg_int64_t offset, int whence) {
    auto* s = static_cast<VorbisSource*>(u);
    ogg_int64_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->bytes.size() : 0;
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes.size())) return -1;
    s->pos = static_cast<size_t>(to);
    return 0;
}
long VorbisTell(void* u) {
    return static_cast<long>(static_cast<VorbisSource*>(u)->pos);
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

namespace {
std::optional<PcmData> DecodeVorbis(std::span<const uint8_t> bytes, std::string* error) {
    VorbisSource src{bytes};
    // The null entry is the close callback: the bytes belong to the caller and nothing has to be
    // closed.
    ov_callbacks io{&VorbisRead, &VorbisSeek, nullptr, &VorbisTell};
    OggVorbis_File vf;
    // After a failed open vorbisfile has already cleaned up vf, so only a successful open is
    // paired with ov_clear.
    if (ov_open_callbacks(&src, &vf, nullptr, 0, io) != 0) {
        Fail(error, "not a readable Ogg Vorbis stream");
        return std::nullopt;
    }
    std::optional<PcmData> result;
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 || info->rate > 192000) {
        Fail(error, "only mono and stereo sounds of 1 to 192 kHz are supported");
    } else {
        PcmData pcm;
        pcm.channels = info->channels;
        pcm.frequency = static_cast<int>(info->rate);
        // The limit is in frames but the vector counts single samples, so stereo doubles it.
        const size_t cap = static_cast<size_t>(AudioFile::kMaxFrames) * pcm.channels;
        char buffer[16384];
        for (;;) {
            int stream = 0;
            // Asks for little-endian signed 16-bit samples. The result is a byte count, so 4096
            // bytes are 2048 samples.
            long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &stream);
            if (got == OV_HOLE) continue;  // a gap in the stream: carry on after it
            // Zero is the end of the stream and a negative value an error; both keep what was
            // decoded so far.
            if (got <= 0) break;
            vorbis_info* now = ov_info(&vf, stream);
            if (!now || now->channels != pcm.channels) break;  // a chained stream of another shape ends it
            size_t n = static_cast<size_t>(got) / sizeof(int16_t);
            if (pcm.samples.size() + n > cap) break;
            size_t at = pcm.samples.size();
            pcm.samples.resize(at + n);
            std::memcpy(pcm.samples.data() + at, buffer, n * sizeof(int16_t));
        }
        // Keeps whole frames only: 7 stereo samples become 6.
        pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % pcm.channels);
        result = std::move(pcm);
    }
    ov_clear(&vf);
    return result;
}
}  // namespace

std::optional<PcmData> AudioFile::Decode(std::span<const uint8_t> bytes, std::string* error) {
    // The size test keeps the comparison inside inputs shorter than four bytes.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(bytes, error);
    MemoryFile file{bytes.data(), nullptr, static_cast<sf_count_t>(bytes.size()), 0};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&kIo, SFM_READ, &info, &file);
    if (!sf) {
        // With no handle to ask, the null argument fetches the reason for the failed open.
        Fail(error, std::string("not a sound file: ") + sf_strerror(nullptr));
        return std::nullopt;
    }
    std::optional<PcmData> result;
    if (info.channels < 1 || info.channels > 2) {
        Fail(error,
             "only mono and stereo sounds are supported, not " + std::to_string(info.channels) + " channels");
    } else if (info.samplerate < 1000 || info.samplerate > 192000) {
        Fail(error, "unsupported sample rate " + std::to_string(info.samplerate));
    } else if (info.frames < 0 || info.frames > kMaxFrames) {
        Fail(error, "sound too long");
    } else {
        PcmData pcm;
        pcm.channels = info.channels;
        pcm.frequency = info.samplerate;
        // Read in blocks, so memory follows the samples really decoded and not what the header claims.
        constexpr sf_count_t kBlock = 65536;
        sf_count_t total = 0;
        while (total < info.frames) {
            sf_count_t want = std::min(kBlock, info.frames - total);
            pcm.samples.resize(static_cast<size_t>(total + want) * info.channels);
            sf_count_t got = sf_readf_short(sf, pcm.samples.data() + total * info.channels, want);
            // total counts frames, and a negative result adds none. If the header claims 100000
            // frames but 70000 exist, the second block asks for 34464, gets 4464 and ends the
            // loop; the resize below then trims the unused tail.
            total += std::max<sf_count_t>(got, 0);
            if (got < want) break;
        }
        pcm.samples.resize(static_cast<size_t>(total) * info.channels);
        result = std::move(pcm);
    }
    sf_close(sf);
    return result;
}

std::vector<uint8_t> AudioFile::Encode(const PcmData& pcm, AudioFileFormat format) {
    std::vector<uint8_t> out;
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.frequency <= 0) return out;
    MemoryFile file{nullptr, &out, 0, 0};
    SF_INFO info{};
    info.channels = pcm.channels;
    info.samplerate = pcm.frequency;
    info.format = format == AudioFileFormat::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16)
                                                 : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* sf = sf_open_virtual(&kIo, SFM_WRITE, &info, &file);
    if (!sf) return {};
    if (format == AudioFileFormat::Ogg) {
        double quality = 0.4;
        // The quality has to be set before the first samples are written.
        sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    sf_count_t frames = pcm.frames();
    bool ok = sf_writef_short(sf, pcm.samples.data(), frames) == frames;
    // Closing flushes remaining data through Write, so out and file.size are final only after this
    // call.
    sf_close(sf);
    if (!ok) return {};
    out.resize(static_cast<size_t>(file.size));
    if (format == AudioFileFormat::Ogg) FixOggSerial(out);
    return out;
}

}  // namespace engine
