// The IPS patch format: "PATCH", then records, then "EOF". A record is an
// offset (3 bytes, big-endian) and a size (2 bytes, big-endian) followed by
// that many bytes; a size of 0 makes it a run instead: a count (2 bytes,
// big-endian) and the one byte repeated. No checksum of any kind.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr char kIpsSignature[] = "PATCH";
constexpr size_t kIpsSignatureBytes = 5;
constexpr char kIpsEnd[] = "EOF";
constexpr size_t kIpsEndBytes = 3;
constexpr size_t kIpsRecordHeaderBytes = 5;
constexpr size_t kIpsRunRecordBytes = kIpsRecordHeaderBytes + 3;

// The offset whose three bytes spell "EOF": a record cannot start there.
constexpr uint32_t kIpsEndAsOffset = 0x454F46;
// The highest offset three bytes hold, and the most bytes one record writes.
constexpr uint32_t kIpsLastOffset = 0xFFFFFF;
constexpr size_t kIpsMostRecordBytes = 0xFFFF;
// So a patch's result is at most this long, whatever it is applied to.
constexpr size_t kIpsMostResultBytes = 0x1000000 + 0x10000;
