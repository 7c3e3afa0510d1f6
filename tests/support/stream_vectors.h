// The test vectors of the game's stream (tests/game_gfx/vectors/): each
// picture's decoded bytes with the streams two other compressors made of
// them, as the tests and the compressor's measurement read them.
#pragma once

#include <string>
#include <vector>

#include "support/scratch_file.h"

struct VectorPicture
{
    std::string name;
    int sizeValue = 0;
    int width = 0;
    int height = 0;
    Bytes raw;
    // A fast greedy compressor's stream, and an exact shortest-path one's.
    Bytes normal;
    Bytes optimal;
    // The manifest's length of the literal-only stream.
    size_t literalBytes = 0;
};

// The folder's streams/manifest.json with every file it names; throws when
// one is missing or a length differs from the manifest's.
std::vector<VectorPicture> LoadVectorPictures(const std::string& vectorsFolder);

// One hand-made stream of edge-cases.json: what it decodes to, or refused.
struct EdgeCase
{
    std::string name;
    std::string what;
    Bytes stream;
    bool refused = false;
    // Without a refusal: the stream's own length, and its output in full, or
    // (for a long one) its length and SHA-256 alone.
    size_t streamBytes = 0;
    bool outputInFull = false;
    Bytes output;
    size_t outputLength = 0;
    std::string outputSha256;
};

std::vector<EdgeCase> LoadEdgeCases(const std::string& vectorsFolder);

// "0A1B..." as bytes; throws on anything but pairs of hexadecimal digits.
Bytes BytesFromHex(const std::string& hex);
