// Reading the stream vectors' manifest and files.
#include "support/stream_vectors.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// Loads test vectors into memory from JSON descriptions. LoadVectorPictures takes names and
// lengths from a manifest and reads the files beside it through ReadOfLength, while LoadEdgeCases
// finds its streams as hexadecimal text in the JSON itself and decodes them with BytesFromHex.
// Malformed JSON, a missing required key or a wrong length throws, so a caller gets the full list
// or none.
nlohmann::json ReadJson(const std::string& path)
{
    const Bytes text = ReadWholeFile(path);
    return nlohmann::json::parse(text.begin(), text.end());
}

Bytes ReadOfLength(const std::string& path, size_t length)
{
    Bytes contents = ReadWholeFile(path);
    if (contents.size() != length)
        throw std::runtime_error(path + " is " + std::to_string(contents.size()) + " bytes, the manifest says " +
                                 std::to_string(length));
    return contents;
}

} // namespace

std::vector<VectorPicture> LoadVectorPictures(const std::string& vectorsFolder)
{
    const std::string streams = vectorsFolder + "/streams/";
    std::vector<VectorPicture> pictures;
    // The parsed document is a temporary that the loop itself keeps alive, so `entry` may refer
    // into it.
    for (const nlohmann::json& entry : ReadJson(streams + "manifest.json"))
    {
        VectorPicture picture;
        picture.name = entry.at("name").get<std::string>();
        picture.sizeValue = entry.at("size").get<int>();
        picture.width = entry.at("width").get<int>();
        picture.height = entry.at("height").get<int>();
        const std::string base = streams + picture.name;
        // The manifest's "raw", "normal" and "optimal" are byte counts, not contents; the file
        // names are built from the picture's name.
        picture.raw = ReadOfLength(base + ".raw", entry.at("raw").get<size_t>());
        picture.normal = ReadOfLength(base + ".normal.hal", entry.at("normal").get<size_t>());
        picture.optimal = ReadOfLength(base + ".optimal.hal", entry.at("optimal").get<size_t>());
        picture.literalBytes = entry.at("literal").get<size_t>();
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::vector<EdgeCase> LoadEdgeCases(const std::string& vectorsFolder)
{
    std::vector<EdgeCase> cases;
    for (const nlohmann::json& entry : ReadJson(vectorsFolder + "/edge-cases.json"))
    {
        EdgeCase edge;
        edge.name = entry.at("name").get<std::string>();
        edge.what = entry.at("what").get<std::string>();
        edge.stream = BytesFromHex(entry.at("stream").get<std::string>());
        // The key may be left out, which means the stream is accepted. A refused case keeps the
        // default lengths and empty output.
        edge.refused = entry.value("refused", false);
        if (!edge.refused)
        {
            edge.streamBytes = entry.at("stream_bytes").get<size_t>();
            // The presence of "output" picks the form: in full, the length is derived from the
            // bytes; otherwise the entry must give both length and digest.
            edge.outputInFull = entry.contains("output");
            if (edge.outputInFull)
            {
                edge.output = BytesFromHex(entry.at("output").get<std::string>());
                edge.outputLength = edge.output.size();
            }
            else
            {
                edge.outputLength = entry.at("output_length").get<size_t>();
                edge.outputSha256 = entry.at("output_sha256").get<std::string>();
            }
        }
        cases.push_back(std::move(edge));
    }
    return cases;
}

Bytes BytesFromHex(const std::string& hex)
{
    // Checked first because the loop reads digits in pairs, up to hex[i + 1]. An empty string
    // passes and gives no bytes.
    if (hex.size() % 2 != 0)
        throw std::runtime_error("an odd number of hexadecimal digits: " + hex);
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        // std::stoul alone would let bad pairs through: it skips leading spaces, takes a sign and
        // stops at the first non-digit, so "5g" would read as 5. The cast is needed because
        // isxdigit is undefined for negative char values.
        if (!isxdigit(static_cast<unsigned char>(hex[i])) || !isxdigit(static_cast<unsigned char>(hex[i + 1])))
            throw std::runtime_error("not hexadecimal: " + hex);
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}
