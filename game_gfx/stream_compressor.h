// Compressing bytes into the game's stream (the format is in
// stream_format.h): an exact shortest-path parse over every command and every
// length, so that no stream of the format that decodes to the same bytes is
// shorter, then a separate emitter. The stream always ends with FF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game_gfx/stream_format.h"

// One command of a parse.
struct StreamStep
{
    StreamCommand command = CommandLiteral;
    // The command's length n (1 to 1024); a word fill writes 2n bytes.
    int length = 0;
    // For the copies: the output offset they read from.
    uint16_t offset = 0;
};

struct StreamParse
{
    std::vector<StreamStep> steps;
    // The stream's length the steps give, the end byte included.
    size_t streamBytes = 0;
};

// The shortest parse of `data`. Of the shortest parses it is the one whose
// first step writes the most bytes, then the lower command, and so on from
// each step's end; of copies that serve alike, the lowest command. No steps
// and a streamBytes of 0 when `size` is over kMaxDecodedBytes.
StreamParse ParseShortest(const uint8_t* data, size_t size);

// The stream of a parse of `data`, its end byte included: each command with
// a short header when its length fits one. Empty when the steps do not write
// exactly `size` bytes.
std::vector<uint8_t> EmitStream(const StreamParse& parse, const uint8_t* data, size_t size);

// ParseShortest then EmitStream; empty when `size` is over kMaxDecodedBytes,
// which no stream may decode to.
std::vector<uint8_t> CompressStream(const uint8_t* data, size_t size);

// The length of the stream of `size` bytes as literals alone, 1024 bytes a
// command and the rest in one more, the end byte included: what a compressed
// stream is never longer than.
size_t LiteralStreamBytes(size_t size);
