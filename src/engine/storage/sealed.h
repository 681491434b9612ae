#pragma once
// A sealed file is its payload behind one header line that carries the payload's length and
// CRC-32, so that a file cut short or damaged on the disk is recognised instead of read:
//
//     TDF1 1c291ca3 42
//     {"...": ...}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::uint32_t Crc32(std::string_view bytes);
std::string Seal(std::string_view payload);
/// The payload, or nothing when the header, the length or the checksum does not match.
std::optional<std::string> Unseal(std::string_view bytes);

}  // namespace engine
