#include "engine/audio/AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A byte buffer seen by libsndfile as a file: read-only over the input, growing when writing.
struct MemoryFile {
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
    f->pos = to;
    return to;
}
sf_count_t Read(void* dst, sf_count_t count, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    if (f->pos >= f->size || count <= 0) return 0;
    sf_count_t n = std::min(count, f->size - f->pos);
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
    f->size = std::max(f->size, f->pos);
    return count;
}

SF_VIRTUAL_IO kIo{&Length, &Seek, &Read, &Write, &Tell};

// libsndfile gives every Ogg stream a random serial number; a fixed one makes the same samples encode to the
// same bytes, so content hashes only change when the sound does. Each page's checksum is redone to match.
uint32_t OggCrc(const uint8_t* data, size_t n) {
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
    while (at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0) {
        size_t segments = ogg[at + 26];
        if (at + 27 + segments > ogg.size()) return;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += ogg[at + 27 + i];
        size_t size = 27 + segments + body;
        if (at + size > ogg.size()) return;
        for (int i = 0; i < 4; ++i) ogg[at + 14 + i] = static_cast<uint8_t>(kSerial >> (8 * i));
        std::memset(&ogg[at + 22], 0, 4);
        uint32_t crc = OggCrc(&ogg[at], size);
        for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
        at += size;
    }
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::optional<PcmData> AudioFile::Decode(std::span<const uint8_t> bytes, std::string* error) {
    MemoryFile file{bytes.data(), nullptr, static_cast<sf_count_t>(bytes.size()), 0};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&kIo, SFM_READ, &info, &file);
    if (!sf) {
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
        pcm.samples.resize(static_cast<size_t>(info.frames) * info.channels);
        sf_count_t got = sf_readf_short(sf, pcm.samples.data(), info.frames);
        pcm.samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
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
        sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    sf_count_t frames = pcm.frames();
    bool ok = sf_writef_short(sf, pcm.samples.data(), frames) == frames;
    sf_close(sf);
    if (!ok) return {};
    out.resize(static_cast<size_t>(file.size));
    if (format == AudioFileFormat::Ogg) FixOggSerial(out);
    return out;
}

}  // namespace engine
