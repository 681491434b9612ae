/*
 * Puts a checked header in front of a payload and takes it off again. Unseal recomputes the length
 * and checksum that Seal wrote, so both depend on the same Crc32 and header layout.
 */
#include "engine/storage/sealed.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::string_view kMagic = "TDF1 ";

// Runs the eight shift-and-xor steps for each byte value at compile time, leaving Crc32 one lookup
// per byte.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = MakeTable();
}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// An empty payload is valid: its CRC is 0, so the header reads "TDF1 00000000 0".
std::string Seal(std::string_view payload) {
    std::string out = fmt::format("{}{:08x} {}\n", kMagic, Crc32(payload), payload.size());
    out.append(payload);
    return out;
}

std::optional<std::string> Unseal(std::string_view bytes) {
    if (bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    // The first newline ends the header, so the payload may hold newlines itself.
    auto newline = bytes.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    std::string_view header = bytes.substr(kMagic.size(), newline - kMagic.size());
    std::uint32_t crc = 0;
    std::size_t length = 0;
    auto space = header.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    auto r1 = std::from_chars(header.data(), header.data() + space, crc, 16);
    auto r2 = std::from_chars(header.data() + space + 1, header.data() + header.size(), length);
    // Each number must fill its field: "42x" would parse as 42 but stop early, and is refused.
    if (r1.ec != std::errc() || r1.ptr != header.data() + space || r2.ec != std::errc() ||
        r2.ptr != header.data() + header.size())
        return std::nullopt;
    std::string_view payload = bytes.substr(newline + 1);
    if (payload.size() != length || Crc32(payload) != crc) return std::nullopt;
    return std::string(payload);
}

}  // namespace engine
