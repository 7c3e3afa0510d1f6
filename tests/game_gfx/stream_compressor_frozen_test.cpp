// The compressor's streams, byte for byte: on a broad, deterministic set of
// inputs each stream's length and SHA-256 must be the ones recorded below, so
// that a change to how the compressor works cannot change what it writes
// (which of the equally short streams it picks included).
#include "game_gfx/stream_compressor.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "support/made_bytes.h"
#include "support/sha256.h"
#include "support/stream_vectors.h"

namespace {

// One input for the compressor under the name its row in a recorded table carries. Inputs and rows
// are matched by position, and the name is the check that the positions still agree.
struct Input
{
    // Put together from the kind of input and its size or seed, such as "noise 32" or "mixed, seed
    // 100", or taken over from a vector picture. It must equal the row's name to the letter,
    // spaces and commas included, and it is what a failing comparison prints.
    std::string name;
    // The bytes before compression, held by the Input itself. Empty is a valid value: the nine
    // inputs of size 0 pin down what the compressor writes for nothing.
    Bytes data;
};

// What is known of one stream. The pointers go to string literals, which live as long as the
// program, so a row owns nothing and the tables can be plain constant arrays.
struct Recorded
{
    // Compared with a std::string, so the characters count. Two plain char pointers under
    // ASSERT_EQ would be compared by address instead.
    const char* name;
    // The digest alone would notice a change, but the length tells what sort it is: a different
    // length means the streams got longer or shorter, the same length with another digest means
    // another stream of equal size was picked.
    size_t streamBytes;
    // The digest as 64 hexadecimal digits in lower case. It is compared as text with what
    // Sha256Hex gives, so the same digest in capitals would not match.
    const char* sha256;
};

// std::mt19937's output is the same on every platform; the distributions of
// <random> are not, so they are left out.
class Draw
{
public:
    // Two draws with one seed give the same values in the same order. Each maker below starts its
    // own, so what it returns depends on its arguments and not on which inputs were made before
    // it.
    explicit Draw(uint32_t seed) : generator_(seed) {}
    // A value in 0 to bound - 1, by remainder. The bound must not be 0, as a remainder by 0 is
    // undefined. The remainder favours low values slightly where the bound is no power of two,
    // which does no harm here: the values have to be repeatable, not perfectly even.
    uint32_t Below(uint32_t bound) { return generator_() % bound; }
    // The top 8 of the generator's 32 bits: an output of 0xAB123456 gives 0xAB. It uses up one
    // whole output, just as Below does, so exchanging one call for the other leaves the later
    // draws where they were.
    uint8_t Byte() { return static_cast<uint8_t>(generator_() >> 24); }

private:
    // Each call of Below or Byte moves this on by one output. A draw added, dropped or moved in a
    // maker therefore changes what follows it, and with it the recorded digests of the inputs made
    // that way.
    std::mt19937 generator_;
};

// Few distinct values make chance repeats frequent, so there is something to copy, but of uneven
// length. The set is closed under bit reversal: 0x01 and 0x80 turn into each other, 0x00 and 0xFF
// into themselves. Mixed and TileRows index it with Below(4), so the number of entries and that
// bound have to change together, and a new order of the entries gives new inputs.
const Bytes kSmallAlphabet = {0x00, 0x01, 0x80, 0xFF};

// Pieces of every kind a command writes, one after another: noise, runs of a
// byte, of a word and increasing, and forward, bit-reversed and backward
// copies of what came before, of lengths around the header's and the
// command's limits as well as short and middling ones.
Bytes Mixed(size_t size, uint32_t seed)
{
    // The pieces are drawn without regard to the size asked for, which only decides where to stop.
    // With one seed a shorter result is thus the beginning of a longer one, which is why the
    // callers give different sizes different seeds.
    Draw draw(seed);
    Bytes bytes;
    // Values on both sides of 32 and 1,024, where the recorded lengths jump: 32 bytes of noise
    // take 34 and 33 take 36, while 1,024 take 1,027 and 1,025 take 1,029. The draw that picks
    // from here has the bound 11, the number of entries, and must follow if one is added.
    const size_t edges[] = {1, 2, 3, 31, 32, 33, 34, 1023, 1024, 1025, 1026};
    // Each round adds at least one byte, since the length is 1 or more in all three ways of
    // drawing it and even the backward copy writes its first byte. The loop therefore ends, and
    // for size 0 it does not run at all.
    while (bytes.size() < size)
    {
        // Decides how the length is drawn: one time in four from the edges, one in four from 1 to
        // 1,100, and two in four from 1 to 40. The short ones are the most frequent so that an
        // input holds many pieces and many changes from one kind to another.
        const uint32_t pick = draw.Below(4);
        // Only the branch that is chosen draws, and each branch draws once, so a piece uses up two
        // outputs for its length whichever way it goes. The 1 + keeps a length of 0 out; Below(40)
        // gives 0 to 39 and so lengths of 1 to 40.
        const size_t length = pick == 0 ? edges[draw.Below(11)] : pick == 1 ? 1 + draw.Below(1100) : 1 + draw.Below(40);
        // The size before this piece. It bounds where a copy may start, and 0 marks the first
        // piece, which has nothing before it to copy.
        const size_t written = bytes.size();
        // Where a copy starts, somewhere in what is already written. The test for 0 is needed
        // because Below must not be given a bound of 0; the first piece therefore takes no draw
        // here. Later pieces take one even if they turn out not to be copies.
        const size_t from = written > 0 ? draw.Below(static_cast<uint32_t>(written)) : 0;
        // Drawn before the kind is known and also for kinds that don't use it. Moving this draw
        // into the cases that need it would shift the later ones and change the recorded inputs.
        const uint8_t first = draw.Byte();
        // Used by the run of a word alone, yet drawn for each piece, for the same reason as the
        // first byte.
        const uint8_t second = draw.Byte();
        // The first piece is noise, without a draw, because the copies need bytes to read. From
        // then on each of the eight kinds is equally likely; 7 falls to the default.
        switch (written > 0 ? draw.Below(8) : 0)
        {
        // Noise, one draw for each byte. Longer noise so moves the generator further, and a
        // changed length here would also change the pieces that come after it.
        case 0:
            // Byte by byte, as each one needs a value of its own, unlike the run of one byte
            // below, which is inserted in a single call.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(draw.Byte());
            break;
        // A run of one byte. With a length from the edges it ends just before, at or just after 32
        // or 1,024 bytes, where a run takes more room: the recorded "one byte" inputs go from 3
        // bytes at 32 to 4 at 33, and from 4 at 1,024 to 6 at 1,025.
        case 1:
            bytes.insert(bytes.end(), length, first);
            break;
        // A run of a two-byte word. The length counts words here, so the piece is twice as many
        // bytes: a length of 1,026 writes 2,052.
        case 2:
            // Whole words are written, so the run has an even number of bytes unless the final cut
            // to size falls inside it. If both bytes happen to be equal it is simply a run of one
            // byte.
            for (size_t k = 0; k < length; ++k)
                bytes.insert(bytes.end(), {first, second});
            break;
        // Bytes that go up by one. The cast lets them wrap past 0xFF: from 0xFE a length of 4
        // writes FE FF 00 01.
        case 3:
            // The sum is worked out as an int or wider and then cut to its low 8 bits, so lengths
            // above 256 go round again instead of overflowing.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(static_cast<uint8_t>(first + k));
            break;
        // A forward copy that may run into its own output. The index stays in range because from
        // is below the size at the start and each step adds one byte: with 3 bytes written and
        // from at 2, a length of 4 reads indices 2, 3, 4 and 5, each written just before it is
        // read, and repeats the last byte four times.
        case 4:
            // Byte by byte, as the decoder copies: it may read what it writes.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(bytes[from + k]);
            break;
        // A forward copy with the bits of each byte reversed. Where it catches up with its own
        // output the bytes are reversed a second time: after two bytes a b, a copy from 0 of
        // length 4 writes a and b reversed, then a and b as they were.
        case 5:
            // In range for the same reason as the plain copy: the source index is always behind
            // the end, however long the piece is.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(Mirrored(bytes[from + k]));
            break;
        // A backward copy, from the starting place towards the first byte. It reads only what was
        // there before the piece began, so unlike the forward copies it cannot meet its own
        // output.
        case 6:
            // The second condition stops at byte 0. The index is unsigned, so without it from - k
            // would wrap to a huge value. From 2 with a length of 5 this writes bytes 2, 1 and 0
            // and ends two short of the length, which the outer loop makes up with further pieces.
            for (size_t k = 0; k < length && k <= from; ++k)
                bytes.push_back(bytes[from - k]);
            break;
        // Kind 7: noise of the four values of the small alphabet. It repeats itself by chance in
        // short stretches, so that there are many places to copy from and several streams may be
        // equally short.
        default:
            // One draw for each byte, as with plain noise, but by Below instead of Byte, as the
            // value is an index into the alphabet.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(kSmallAlphabet[draw.Below(4)]);
            break;
        }
    }
    // The last piece may go past the size asked for, by up to 2,051 bytes when one byte was
    // missing and a run of 1,026 words came, and is cut off here. Nothing is ever added by this,
    // since the loop ended at size or above.
    bytes.resize(size);
    // Exactly size bytes. ExpectRecorded sees the size just through the name, so this is what
    // keeps "mixed 33" an input of 33 bytes.
    return bytes;
}

// Rows of 4-bit planar tiles as pictures have them: a few patterns of two
// bytes, repeated and mirrored, with noise here and there.
Bytes TileRows(size_t size, uint32_t seed)
{
    // A generator of its own, so that the rows depend on the size and the seed alone. As in Mixed,
    // one seed gives a shorter result that is the beginning of a longer one.
    Draw draw(seed);
    Bytes bytes;
    // Each round adds a group of 1 to 16 rows of two bytes, so at least two bytes, and size 0
    // gives an empty result.
    while (bytes.size() < size)
    {
        // The first byte of a row: a value of the small alphabet, or that value with its middle
        // four bits flipped, as 0xFF into 0xC3. The eight possible values are again closed under
        // bit reversal: 0x3D and 0xBC turn into each other, 0x3C and 0xC3 into themselves.
        const uint8_t a = kSmallAlphabet[draw.Below(4)] ^ static_cast<uint8_t>(draw.Below(2) ? 0x3C : 0x00);
        // The second byte of a row is 0 two times in three and noise otherwise. The noise byte is
        // drawn once and stays the same for the whole group, so a group still repeats. The draw
        // for it happens only when it is wanted.
        const uint8_t b = draw.Below(3) == 0 ? draw.Byte() : 0x00;
        // 1 to 16 rows, which is 2 to 32 bytes from one group.
        const size_t rows = 1 + draw.Below(16);
        // The odd rows have the first byte mirrored, so the pattern repeats after four bytes and
        // not after two: 0x01 and 0 give 01 00 80 00 01 00 80 00. Where the byte is its own mirror
        // image, as 0x3C is, the group is a plain run of a word.
        for (size_t row = 0; row < rows; ++row)
            bytes.insert(bytes.end(), {row % 2 ? Mirrored(a) : a, b});
    }
    // Cuts the last group to the size. An odd size ends in the middle of a row, after its first
    // byte.
    bytes.resize(size);
    // The rows cost far less than noise of the same size: the recorded streams for 8,192 bytes are
    // 1,498 bytes for tile rows and 8,209 for noise.
    return bytes;
}

// A block of noise, then it again, bit-reversed, back to front, and again.
Bytes BlockAndItsCopies(size_t blockSize, uint32_t seed)
{
    // Noise has next to nothing to shorten in itself, so what the stream saves must come from the
    // three copies. The recorded lengths show it: 1,024 bytes of noise take 1,027, and a block of
    // that size with its copies, 4,096 bytes, takes 1,039, only 12 more.
    const Bytes block = Noise(blockSize, seed);
    // A second copy, so that the steps below read from block while they add to bytes. Growing a
    // container while reading a range of that same container would leave the iterators invalid.
    Bytes bytes = block;
    // The first of the copies, with each byte's bits reversed but the bytes in their old order.
    for (const uint8_t byte : block)
        bytes.push_back(Mirrored(byte));
    // Back to front, but with the bits as they were: the bytes change their order and not their
    // values, the opposite of the step before.
    bytes.insert(bytes.end(), block.rbegin(), block.rend());
    // The block as it was once more, now three block sizes behind the first one. The distance
    // grows with the block, so the larger blocks make the compressor reach far back.
    bytes.insert(bytes.end(), block.begin(), block.end());
    // Four times the block size, so the largest block in use, 3,000, makes an input of 12,000
    // bytes.
    return bytes;
}

// Every kind of input at the sizes around the limits of a header, a command
// and a stream, up to a 128 x 128 picture's 8,192 bytes.
std::vector<Input> SmallInputs()
{
    // Filled in the order of the rows in kRecordedSmall: nine kinds for each of the 28 sizes, then
    // 6 blocks, then 40 seeds, 298 in all. Whatever is added or moved here needs the same change
    // in the table.
    std::vector<Input> inputs;
    // Takes the bytes by value and moves them on, so that a freshly made input is not copied on
    // its way into the list.
    const auto add = [&](const std::string& name, Bytes data) { inputs.push_back({name, std::move(data)}); };
    // Nearly all of these lie next to 32, 64, 256, 1,024 and 2,048 or on them, so that an error of
    // one in a limit shows. Both odd and even sizes are there, which matters for runs of a word:
    // 32 bytes of one take 4 and 33 take 6.
    const size_t sizes[] = {0,  1,   2,   3,    4,    7,    31,   32,   33,   34,   63,   64,   65,   66,
                            67, 255, 256, 1023, 1024, 1025, 1026, 2047, 2048, 2049, 2050, 3000, 4096, 8192};
    // The outer loop goes by size and the kinds follow inside it, so the table has its rows
    // grouped by size. Swapping the two would give the same inputs in an order that ExpectRecorded
    // refuses.
    for (const size_t size : sizes)
    {
        // The size as text for the names. Each name holds the kind and the size, which makes it
        // unique in the list even where two inputs have the same bytes.
        const std::string n = std::to_string(size);
        // Another seed for each size. With a common one the smaller mixed inputs and tile rows
        // would be mere beginnings of the larger ones and test little that is new.
        const uint32_t seed = static_cast<uint32_t>(size) + 1;
        // The input with the least to gain: its streams are a little longer than the data, from 3
        // bytes for 1 up to 8,209 for 8,192.
        add("noise " + n, Noise(size, seed));
        // The same size and seed as the plain noise, drawn from four values. The stream is shorter
        // where the size leaves room for repeats: 607 bytes against 1,027 at size 1,024.
        add("small alphabet " + n, Noise(size, seed, kSmallAlphabet));
        // Just two values, so repeats are longer and more frequent still, and there are more
        // equally good places to copy from, the case in which the choice between equal streams
        // shows.
        add("two bytes " + n, Noise(size, seed, {0x00, 0x80}));
        // One long run, the shortest streams of the nine from size 3 up, together with the
        // increasing bytes for the smaller sizes: 3 bytes at 32 and 17 at 8,192.
        add("one byte " + n, Bytes(size, 0x5A));
        // Starts high in the byte's range, so that the values have to start again at 0 even in
        // fairly short inputs.
        add("increasing " + n, Increasing(0xF7, size));
        // An odd size ends after the first byte of the word. The recorded streams show the half
        // word's cost: 4 bytes at size 64 and 6 at 65.
        add("a word " + n, Repeated({0x12, 0x34}, size));
        // A pattern of three bytes is neither a run of a byte nor of a word, so to be short the
        // stream has to copy what came before. The sizes 31 to 34 all take 8 bytes.
        add("three bytes " + n, Repeated({0x00, 0x00, 0x3C}, size));
        // Has the pieces cut to the size, so the small ones are mostly the beginning of the first
        // piece, which is noise: sizes 1 to 4 and 7 take as many bytes as plain noise does.
        add("mixed " + n, Mixed(size, seed));
        // The last of the nine kinds. At size 0 they are all empty and share one recorded digest
        // of a one-byte stream; the rows are kept apart by their names.
        add("tile rows " + n, TileRows(size, seed));
    }
    // Two blocks around each of the limits 32 and 1,024, a very short one and a long one that no
    // single piece of 1,024 can cover. The block size is the seed as well, so each block has noise
    // of its own.
    for (const size_t block : {size_t{5}, size_t{32}, size_t{33}, size_t{1024}, size_t{1025}, size_t{3000}})
        add("a block and its copies, " + std::to_string(block), BlockAndItsCopies(block, static_cast<uint32_t>(block)));
    // Forty mixed inputs with sizes of their own, 200 + 97 * (seed - 100): 200 bytes for seed 100,
    // 297 for 101, up to 3,983 for 139. The odd step gives odd and even sizes in turn.
    for (uint32_t seed = 100; seed < 140; ++seed)
        add("mixed, seed " + std::to_string(seed), Mixed(200 + 97 * (seed - 100), seed));
    // Returned by value; the test hands it to ExpectRecorded as a temporary that lives until that
    // call is over.
    return inputs;
}

// Up to the most a stream may hold.
std::vector<Input> LargeInputs()
{
    // Filled in the order of kRecordedLarge: three kinds for each of four sizes, then two single
    // inputs, 14 in all.
    std::vector<Input> inputs;
    // The same helper as in SmallInputs, bound to this function's own list.
    const auto add = [&](const std::string& name, Bytes data) { inputs.push_back({name, std::move(data)}); };
    // 65,536 is the longest input here and 65,535 the one just below it. They are worth a row each
    // because the streams do not simply grow with the size: the noise takes 65,664 bytes at both,
    // and the run of one byte takes 131 at 65,535 but 129 at 65,536.
    for (const size_t size : {size_t{16384}, size_t{32768}, size_t{65535}, size_t{65536}})
    {
        // These sizes are all above the 8,192 of SmallInputs, so a name such as "noise 16384"
        // cannot be mistaken for one of the other table.
        const std::string n = std::to_string(size);
        // The size plus one, as for the small inputs; 65,537 still fits with ease in the 32 bits
        // of a seed.
        const uint32_t seed = static_cast<uint32_t>(size) + 1;
        // The longest streams of the set, as noise offers almost nothing to copy: 16,417 bytes for
        // 16,384.
        add("noise " + n, Noise(size, seed));
        // A run of 0x00, where the small inputs use 0x5A, so rows named "one byte" in the two
        // tables don't stand for the same value.
        add("one byte " + n, Bytes(size, 0x00));
        // At these sizes the copies can start tens of thousands of bytes back, since the start is
        // drawn from all that has been written so far.
        add("mixed " + n, Mixed(size, seed));
    }
    // Made at the largest size alone, with a fixed seed. So many places to copy from make it a
    // hard case for the choice between equal streams.
    add("small alphabet 65536", Noise(65536, 3, kSmallAlphabet));
    // The picture-like rows at the largest size, eight times the bytes of a 128 x 128 picture.
    add("tile rows 65536", TileRows(65536, 4));
    // The two single inputs come last, as their rows do in the table.
    return inputs;
}

// Recorded with the compressor of the commit that added this test.
const Recorded kRecordedPictures[] = {
    {"s1_32x32_sym_flat", 171, "b22877439ba08f6a2e481cf417a2bae017f438d6c0fd04ad39a378b9c4e2d8e6"},
    {"s1_32x32_sym_dith", 179, "75be88f613d8e717b2b16590a1b46f52acb078d34da3374745a6f7dc45f98ed4"},
    {"s1_32x32_asym_flat", 267, "52c44170ad8e2f6fc1b6253ea9ea19eaa1a6243ba7b471ec1f5bed80ee2b28d8"},
    {"s1_32x32_asym_dith", 325, "85e4096cecbeb4cc72297ec3ebcf38f7d80e232203a5806e89189917a85c6bd0"},
    {"s1_32x32_noise", 515, "0c2d84e14edd85c673d35cac6cb11ba9ad1ec1b805d15aadfae82ad0893f9b54"},
    {"s1_32x32_stripes", 189, "bc69b311976f07c02a83456e2cde7b6b8a6b8dbdc86f5739d48cdbe348881832"},
    {"s1_32x32_empty", 4, "56f27c3eb6e5c64d0fee654332cced4f79f198ca5b3939aea344525e4aeca32c"},
    {"s2_64x32_sym_flat", 176, "6750198fefcee4a2fc5605c35ad84501617007ed7e9d5bf733d748b1224b9e11"},
    {"s2_64x32_sym_dith", 269, "e3a66a9d2521eb20c17125170957274c3521497cbf0e82b8c165eadf9fbce427"},
    {"s2_64x32_asym_flat", 242, "8703dd28abcb239fa138b214e5349a14cd34464c6da7894e976e2ed3891e6f0a"},
    {"s2_64x32_asym_dith", 389, "3be9e0f6ba58c8abb2ab469d842d27b2494c7b0c029cc1ff262df25a7ca49679"},
    {"s3_32x64_sym_flat", 191, "78f2ac6ac6432b395c12e851ca93b9fe1b65d92203f4782e08bb64d6212a4ba7"},
    {"s3_32x64_sym_dith", 237, "920708eb4fabd406ae3b8f02df84cd02df7c111522a8d9d62ccc4d6069d3f30e"},
    {"s3_32x64_asym_flat", 426, "cac1ebd34be1e4a5ac57b9d29a87f7abc1acdb8b3d35e534fe1655bd9166effe"},
    {"s3_32x64_asym_dith", 337, "c4f66e1ee4fec65067c57e1c9ba17de0647eb571f3d28ff2a28c081401c902c7"},
    {"s4_64x64_sym_flat", 427, "d5eaf64320634a6155785290992790af75c829bcbef3575e22849b3d8740c63d"},
    {"s4_64x64_sym_dith", 559, "1008c85e48404fb69768e79b2ee2c9271fe9d05304853158358b3683712c36e3"},
    {"s4_64x64_asym_flat", 832, "48f2ed4f8a840240bb2c53c3c04b45151b7eaadf3153903b190ff65f6e4b38b3"},
    {"s4_64x64_asym_dith", 575, "cddd08406e849366e4291856f5d1726c9f23b1f3f85f8dd26272a73f05872d7e"},
    {"s4_64x64_noise", 2053, "bdb98d7be10da297bf30ada3ff6dee3397a0c5bfcb9a4c64f876555939f5ee37"},
    {"s4_64x64_stripes", 377, "5c1048b0306c415a0bf81ad07327d5605470be3bf8fa3f3ff9912cfed3b7e127"},
    {"s4_64x64_empty", 5, "84dc92d821a6230cc0b9c1c52b5bff315e33d494752b198bc22bc8a6054a800a"},
    {"s5_128x64_sym_flat", 617, "4c5974fbcf316150d4ed3d8a2ce89847819a5fcebe0b9f9db43f40c270b8101e"},
    {"s5_128x64_sym_dith", 824, "22cbc2032a1b2dc44e90d3d1d1173a5c0bb079e3fd6d03e1f5fc896f36247002"},
    {"s5_128x64_asym_flat", 968, "727307b1d6471312db7feb88bec6154947c9fd4b5ba6b5390cc59a4cc746d92f"},
    {"s5_128x64_asym_dith", 746, "76ab1a254c91e2e91e8a63863978f081ecd62f0b306f4db1b521e3a5c711a2e6"},
    {"s6_128x128_sym_flat", 1209, "d71d774ff6d19a385c67d2ad6e51fbc9f048ab8eac9c3b724b1251cc98a0ba65"},
    {"s6_128x128_sym_dith", 1700, "1772137defb967da22dd6d3f70973a23baf84ab7facf8214550835421e140731"},
    {"s6_128x128_asym_flat", 2150, "f6e742ffe803ec1d5cac07efe062743765e74e9e728c53ad0032d9c45810d135"},
    {"s6_128x128_asym_dith", 2145, "ff93609d7a8bc98208022e5ba09eb41dae9174fb44bd47ae7608f75531f04f17"},
    {"s6_128x128_noise", 8209, "d2cb507005f44c2f4abc201d66c55ec2b1d0d42dd71ae650f81c1c72d33705cf"},
    {"s6_128x128_stripes", 528, "39ee59c5e81874516cbd2317b2e183a37e2c1ecd9c74a272e4845bdefd7182c4"},
    {"s6_128x128_empty", 17, "163d070b98cc580eae4c7b39edf4567a50c54c0106f0807ef7a72b0ed03b3354"},
};

// One row for each input of SmallInputs, in its order. Different names may share a digest where
// the inputs are the same bytes: the nine of size 0 do, and so do "two bytes 2" and "three bytes
// 2". A row depends on the maker of its input as much as on the compressor, so a change to Mixed,
// TileRows or a seed shows up here as well.
const Recorded kRecordedSmall[] = {
    {"noise 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"small alphabet 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"two bytes 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"one byte 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"increasing 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"a word 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"three bytes 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"mixed 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"tile rows 0", 1, "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89"},
    {"noise 1", 3, "dedec70a10a7350b21ec2131ceaa9fc76e20db04de0ddf068549e1ad7b514194"},
    {"small alphabet 1", 3, "ae974d4a74c2371d8cfe842b7aa4f6698de8570526eeb3db1941b0b72311d470"},
    {"two bytes 1", 3, "ae974d4a74c2371d8cfe842b7aa4f6698de8570526eeb3db1941b0b72311d470"},
    {"one byte 1", 3, "5b08d5ad6864855f0d2fbbd935b56ac3b466edf57bc3ae148063a114aaa89d6b"},
    {"increasing 1", 3, "b954e3df7b567103e7ed5936618efc4a4d573974ade48b50576df339cde87832"},
    {"a word 1", 3, "786bff0621e8c0c6a4007d9d426899c021aac15e53ecc3595e23de63b7a971fa"},
    {"three bytes 1", 3, "ae974d4a74c2371d8cfe842b7aa4f6698de8570526eeb3db1941b0b72311d470"},
    {"mixed 1", 3, "82eb086766095d71502c179bba62eb18a4fb292c5f44a370159257abdb8b04aa"},
    {"tile rows 1", 3, "eb2f19ef34259664e12c333c342e43b2cc6b2e82380eac4d762cc2a9219a279b"},
    {"noise 2", 4, "76d807ca4f126e61bc20083c26e253f6b5739ddce43a2a38063a5c4d049576fa"},
    {"small alphabet 2", 4, "a82517ab5c7d38c0587e1b6fc30493480372e81e95c3a7ea6d641e060cc78874"},
    {"two bytes 2", 3, "986db595f36af7fe339d5b144bfe6b9fa4846e05c5be9618704c717f68545507"},
    {"one byte 2", 3, "19b711a246ca77f03dfa5b7b211fab52e0565514d32c3069aec58d02b4069696"},
    {"increasing 2", 3, "5636d0d9047dd38a7cc1ab6bcd6f047ac4d51139a32fcca3814b431d78a4ca6b"},
    {"a word 2", 4, "5d639cf9635ce1024bc7b913695d9217c0fc61b3e3156a2bcd6efa1004d1b869"},
    {"three bytes 2", 3, "986db595f36af7fe339d5b144bfe6b9fa4846e05c5be9618704c717f68545507"},
    {"mixed 2", 4, "a46b0288956907847f53aea13429d777ea189d778963ba3fee1a399aadd5c724"},
    {"tile rows 2", 4, "a82517ab5c7d38c0587e1b6fc30493480372e81e95c3a7ea6d641e060cc78874"},
    {"noise 3", 5, "1bfa7a01a3182310a0a01175b26d52789295926b0b67190166a436809e1dfb55"},
    {"small alphabet 3", 5, "393defd2efab26a162124742a305b39548a30cc710d004c03842d27900f7ee84"},
    {"two bytes 3", 5, "b3083b8bec29111a9aec53701aa45ef0164a2e850d990eb05d89ec45567351c1"},
    {"one byte 3", 3, "e83aa06fb547fd518c0b49343bf7f4ae6f6c4e39b7e084a0786bae1b0f6865df"},
    {"increasing 3", 3, "1f28ca9caf7f58718c6b8c56a57439a9f6f6e5fac3450b6652c6d74fc23a55ff"},
    {"a word 3", 5, "4f06c88f988cff977ab274af95b9486441d01dc1cd2c7b2fb35958cd9eee85cc"},
    {"three bytes 3", 5, "c1f50d6916ccda10eb99a62cc923b1ebd43f38510fd5905637bb1adc3dd468e3"},
    {"mixed 3", 5, "337bfb26113616e6a3c152ca36960263175306877af7083f5752358245f10259"},
    {"tile rows 3", 5, "d3d1570970dafb547f96c05858313ccb5769244da7a1a25e7f174183e32d0237"},
    {"noise 4", 6, "d27d3f36823e7bb217f617937fdd3d47a02937b1bd48cc77cd8ce443524f73e3"},
    {"small alphabet 4", 6, "1a86fbd5e522ebd2ffa6661554b0874aaf856efdee3bbe270da3108cc986190f"},
    {"two bytes 4", 6, "1de26d0a8646da153e36dc2e04829e4e57a8a491292c4b99763e8bb670affc4f"},
    {"one byte 4", 3, "338b1a31568aa6c48f52b01086aed0b431e3e13d68d80a201f820d93d21a3fd0"},
    {"increasing 4", 3, "16c7b1e681aa04f24494d66dfbc1fc8063cb80fcbe2848909bc797850a13541f"},
    {"a word 4", 4, "ce4d831e5bff49bac40e63584ec66dd9a8a9bd2fbcd124e84ece66794ec30b45"},
    {"three bytes 4", 6, "cb0efba3ee5c96a8fde12a5dcb2fa45754df7139deda89955ec06e35b2ce421a"},
    {"mixed 4", 6, "609367c2a2df6be52d08fa5c320e352a846eff145c8e05ae6e0d6d1eec3f58b0"},
    {"tile rows 4", 4, "e5e0751ba1d45f7f5e8cb56537a45835ea6b4d1e8eca8eae08d18d1ff92b8ed6"},
    {"noise 7", 9, "d59c2ed29c573f7d7cd6413df6cef5edb8957c66a3eb1ecc3fe1536c822cc239"},
    {"small alphabet 7", 8, "7a00dd88aecc9c2aeb94f113cb3b48c6a47d949b2ed11f279f0e5b169cd9df78"},
    {"two bytes 7", 8, "c76a324e86ea9179bcd1321769aac4a150e7bedc5566e6ca82d361d6c9521994"},
    {"one byte 7", 3, "c2b3e9a388686e62672dcd713a47344666e19e563934b8a63a0d54e6517005e7"},
    {"increasing 7", 3, "cb7d038fdfe7b8ad95cb019dbbc208575e7fce7d39e4f160d459e91f5e0d3a58"},
    {"a word 7", 6, "2347c9c346d5febde62afeaae9aa613dee36087451a5e86db055ca649132ce58"},
    {"three bytes 7", 8, "8a7008b8a164463056a586656fa8b9c5106900400aab105990011010dbfb39bc"},
    {"mixed 7", 9, "4ce48c5bf5557bf8491db39b42cec4d50d21c044376554945a5569315a3f1110"},
    {"tile rows 7", 6, "176184361c7bd3e46f25c38265c38234e97a538f7cc466d831433a2b76da8427"},
    {"noise 31", 33, "6501b6e65a3ae46e345bed8aa5bf950cdc4d8c330a4083b1eef47b7cf232aa17"},
    {"small alphabet 31", 29, "bd0e9bbb6dab996e17776837bee81022569a20d13e04519858b275f4b4982ef2"},
    {"two bytes 31", 18, "6bee33f2db624271d0fd72a4d7f1bddf8eb74137fc675d3c5a46e58843b23483"},
    {"one byte 31", 3, "3f64c867653acc65e9be9b6da6aba83ef41e0eed7145f30c9054110a44d96605"},
    {"increasing 31", 3, "1da1327f496e33084fac23ea641ebcf56570097c58ebf150368f48707b3ba306"},
    {"a word 31", 6, "28d1b7f3a9d33edcea02ebc64b58935563ff3e4c84c4059fcc4a633f3e9b4ce6"},
    {"three bytes 31", 8, "cb3c3e99e577a1a6ed2ba0a3e377556d60a0ac6837ac2db450a6226da7555eb7"},
    {"mixed 31", 10, "9827eb1c0b8df9b9f39c2ea2a16d4649ae615ca6af6a123791edee016db45d45"},
    {"tile rows 31", 10, "0e3e126316120c9a95f3516406e224537aead2069c5c88ddf2d16ebaaad1bda5"},
    {"noise 32", 34, "f01688388d4e35bd721c67367068d37d233d9eee2931e84b6c14e789ad41c22d"},
    {"small alphabet 32", 33, "8f3ec436ed5693075e66145d4ff3204e2012d7115cca9c1bbc3fa51e08a0ed35"},
    {"two bytes 32", 22, "59e0e8b359c96481c3a748044537967c0182a3251bc2c472e7e6902f8ab3acc2"},
    {"one byte 32", 3, "33ae5320e0345a607c3289167ad5696fdc2755a8c153300ddf64dc523dda5f5b"},
    {"increasing 32", 3, "fca9d9df2e8b7b132bf77c7770dcf9115c04c7ccb43567dd0f41a8c0f08fc7a6"},
    {"a word 32", 4, "642bb09edc8b01a021b1313ead183fbeaec5650443b35f4d567f84a169e15b16"},
    {"three bytes 32", 8, "ae8392f523b01f648af846c6d267cffa1a487f3d93218fdfd090fbdd901a4181"},
    {"mixed 32", 34, "c05792386fe3e352e2dedbf8f08184819db5704479b0d0bf0d66b68a9de13dde"},
    {"tile rows 32", 9, "6c14bd0a714ef07c239617a166640cf1a33844c8052f4877be3b1f89b04b7e53"},
    {"noise 33", 36, "1a34d816d50147b6a72f7bac49af9f91e864b8341c3a589818b152d198531097"},
    {"small alphabet 33", 32, "059ec0ef4a83a63ec6955a1eeaa9e880adc9824c12321e3d370cf2a21fd6b016"},
    {"two bytes 33", 21, "5a2cfe62a1c556805fada6ed37d0f4bebd71ee9b4d732868d7c3ff0a1d95d63b"},
    {"one byte 33", 4, "037c9fe1f8a0d0e46b3e537cf7f0289a1e2293736c7b357b599cceb3ee03cab5"},
    {"increasing 33", 4, "473e97ffcfb49fbfa44844b15379809a1d5847a4dbb2226e2fb59534db5d6760"},
    {"a word 33", 6, "84af4da6a9a30db59e05db76509612a079b922776536bcf5e764db6cc23f054d"},
    {"three bytes 33", 8, "7dff50cde7b0ab63be72c15f808d9ebf48e1cf9d4c2c5d99f88723c280195231"},
    {"mixed 33", 36, "eb52f64a74c9678bdde5d61b4b809b4103d4b435ecdbbe7d9ae4e2c8e7f2b0d3"},
    {"tile rows 33", 17, "896aa2213f91f5adcdbdd818bbcc9885598f1e854947b1542f8282ca05387ca0"},
    {"noise 34", 37, "01efa9ab72a4c49cc88a20f860ef211e0133399bb269992a33d4b2178b274777"},
    {"small alphabet 34", 33, "bf2048bd945b00520f0b4346720b7e9edf8ef3865c603e312ffaf9352551a40d"},
    {"two bytes 34", 23, "4b7ef73d94530ebf17147ae804707fb72366a4c0c47226b1fe8c88a4998f4a58"},
    {"one byte 34", 4, "03a8cf6ec5e0456eb0f404ded2e0aeb1796052b20ab7a7e0088423ae65ccae7b"},
    {"increasing 34", 4, "a8ea6063c010f9c9ba64f0e82c065e64d9e0c32d86a6ce59c3c6af7c5b7543c9"},
    {"a word 34", 4, "f3286fe56c24833289f73b99abf19bbd237c6b13eec4658013fddfa8275942fc"},
    {"three bytes 34", 8, "3482aeee4c24a33484abff826dc93c0fbfe104bbbf53de6f1c536ec682acd69d"},
    {"mixed 34", 37, "a88231a4f02f4f70c5e9b47d337e1072ce932f292f5cb496fa905d60d61b747b"},
    {"tile rows 34", 15, "bc2fe59cfbb66d71b7ee3d010b2eb79cb143ecf72d7bd9d4dfa59104926c3971"},
    {"noise 63", 66, "cb11931f7810dec4fb6379e0859ee48dfef89d1b72aec36c4d674893a96fb447"},
    {"small alphabet 63", 60, "6d3721c05c4721140733087c4f92e8f0e82e7bae54f855c1098bb7becf00b666"},
    {"two bytes 63", 37, "8fded311b252890787d3ddd7a6bb6130b5ca51830a1deaeaf16377588c89ac1f"},
    {"one byte 63", 4, "6deeb5cfb5cfd9d2ce715a1ca321ce7553a0becd969a77211837270d74ce9c27"},
    {"increasing 63", 4, "c1d1646d2424803004af2cd3c0fda72048f1f34776e6508df7188c56aeb77e0f"},
    {"a word 63", 6, "784977c5969abb60e8fa5361fc1c7140b68420e4c68f87c8fdecde833a89bbc9"},
    {"three bytes 63", 9, "069ed903a3516d7e68b89b2649f9018d70d3ca41c4b824a83a2d2b810ea50cd4"},
    {"mixed 63", 46, "277889c63db043ffb6e885f744cbf0faf22cefb59dc9dc9d1024a6c6ee12306d"},
    {"tile rows 63", 26, "702df97b821eee6bbd6b1e97f4fc94308da2c877818c845b440482dcfdb86993"},
    {"noise 64", 67, "442cfaf30258669ac5205c9cad0c88a8f2cf6e0ad5810ce7b8cbe0c265c4d306"},
    {"small alphabet 64", 59, "c5dff650774efd7a5996a296eb8ffa0e241b40dc7ef417877346efc04519190b"},
    {"two bytes 64", 36, "7fac3b30d87aa47bfcf40d6bb50fa63e98166162fcae45d2ee7f672202c46475"},
    {"one byte 64", 4, "ab7e1d82d8569911e214733b44d7ea4d357b0e9a72f25545f38f1e125d2c820e"},
    {"increasing 64", 4, "e8d85cc81420a6bc24c62ff125790958d81b8d94926481cadfd6211bc0b57a5b"},
    {"a word 64", 4, "8b08783a689b7e100fb3810bd3308fbe267bcabd311c1b394167d5aef9a63c14"},
    {"three bytes 64", 9, "a63b3b5355f792cabd4f0e8133fd65b39632fff1d816c6b30a9159d1672d8a73"},
    {"mixed 64", 33, "525e87e2879373f51d58f58217d0be9e237d3bb87f219d5085fad42f55fedc6d"},
    {"tile rows 64", 22, "f238d27ea2d53edb787c190c18116220d84e432ee6f2b673049f0fccece00d7c"},
    {"noise 65", 68, "b408fcb41af969f07f05733ae7de9856f22614d2a1dca5b23e07f9ee22387ce1"},
    {"small alphabet 65", 60, "1d00162ce8cde0d37025604f78649f5e587acd0d13a2137dd9a6b160f417590c"},
    {"two bytes 65", 34, "87b350e354d283a208efdb96ca20cc7243af3dc707646437d441ab3f50db17d5"},
    {"one byte 65", 4, "896ecd0d0dd8d3c232aae193c396c5300f26accb6601e5d1a620885138aa3b45"},
    {"increasing 65", 4, "5d21ffa6ed3b23ebe2b12cc2b07510632e64030b68f5cd91ae8fbc06762bc641"},
    {"a word 65", 6, "812fc589eadac11b90a85ef5844d6b03da24f6a9906fc636dd7dff0e2c60aba2"},
    {"three bytes 65", 9, "6911565e1420cf609d822c89b1653942ae63962f8da8e98094c31799a1939618"},
    {"mixed 65", 38, "62bd01906fe6f802252ba8a67fcfd7c03d1f6e481123192042365ecedb3a70c1"},
    {"tile rows 65", 14, "771dfb2ad5a74e4ed9b2cdbe74ef3001c0e2770044737890d0fa92082a2dafb1"},
    {"noise 66", 69, "d83ce8549f784b5a2f56320f950a5ee3f6d8395e841f656605ebfbe49b6ef62d"},
    {"small alphabet 66", 57, "59136e4ff0d7321b719b44b1beee1e73ecec279a5a7e1f0e36aa151fe83c9777"},
    {"two bytes 66", 37, "e34ea1a7d212168722c752644694c536a94043ccf0dfab14ca8ad781111e2846"},
    {"one byte 66", 4, "65215ddf7f517b16511452cff75903ccee48b7a21de9d8aab0b7d12ef22b182d"},
    {"increasing 66", 4, "6037e123b6a8efb0ba91fe77e7c5fa197551041f76128f915aef70def765147b"},
    {"a word 66", 5, "41f53d8d2e60bf6fa072b767512681eaff2dd4229598b4480fba4b8fa95504ee"},
    {"three bytes 66", 9, "22f41182ba63eaff8516968c6f1da845b6c1656c9be10ebdff6c520fd56fbc89"},
    {"mixed 66", 32, "7670b48c545c7cef3d76fb77f37d74ce71bc60a84b72e23f911cccf974616294"},
    {"tile rows 66", 18, "fb7c26ad5940347e44e7313a859cb6be69de72f170e3ff702c589a71d37928b3"},
    {"noise 67", 70, "d4a85eb6ea4bccda5caca5de310bb5e06baa2b02d5d83b76e1f2ed4716bb3344"},
    {"small alphabet 67", 55, "82b470e3197a34f9d5050b7e4572f0c626260b0e09fb8382d7362b4ca1aa9c74"},
    {"two bytes 67", 37, "c0a178c76c5adcf11f8fdc1bd8d9684e05dd3a529254668ebd8410bdb7dde181"},
    {"one byte 67", 4, "8bad7125a1dd40bfba8aeccf489154756a652da6af52f6733fcc6e320ffcb23e"},
    {"increasing 67", 4, "b15f29e42c2107d6a3d3fc81c12abb8f31587589d57eb69b97d99bdb4f98dc97"},
    {"a word 67", 7, "c3109627c5ea1ae2cb2a54993999c4a48e1615da35d4b6789528970098eb0d85"},
    {"three bytes 67", 9, "e09f9b1804f58e652c20d28a75ed83affb6df2cb428ff74a381c23ab8d290e9b"},
    {"mixed 67", 50, "0826aaefa0db05959d6ddf4c446509e53066292342ec1369713d8ba8648c8c04"},
    {"tile rows 67", 11, "9a58d069cff65e231dc3ca400a2d10a83e18178e445a0e79ca1cd2f3c322a02f"},
    {"noise 255", 258, "4c71cf93cb5432eb59c275b50587c8cd57f5db237f03ae4613ff3b92cd36566a"},
    {"small alphabet 255", 179, "985e3069bff6c5e48ebc404ae3a1b683e48f7641d265c9dfa7a5296063cc876f"},
    {"two bytes 255", 105, "d5f439aa2ee134d2d928401d32c45274123c81922d815e81b767ba3b6b98ba7b"},
    {"one byte 255", 4, "ebf632af92cb90fa21e5d8ac1133e3df18829e31752a8f926049a0d643a6789a"},
    {"increasing 255", 4, "1ba6b60256dc28b8a9a1c234c962dfd8b56eaa6f4df422ad1e0a433cd994d384"},
    {"a word 255", 7, "190ac7f61385cfc1bde8d9e817b6be92666425510f492a3a8dd746511cd4432b"},
    {"three bytes 255", 9, "b235961b1a36c37c5a6225fcce4684c6e96eb73fd6223c33ed28cfa39e767f88"},
    {"mixed 255", 209, "b44f17470b82713fb803efba3357767f271b91826b283cc4e23da39616f45feb"},
    {"tile rows 255", 48, "57d45c74c76b1b08ef24d998307c7efd41e4d5b5212412594251836ecc1347b5"},
    {"noise 256", 259, "02518d2263980ccb02059e810f178c6e48795eb279e404cd74ec5b368816cc24"},
    {"small alphabet 256", 183, "9d8efa7d0667b89005edd268b61b068d9fab6f4fe337b43b05966e64e713eb7c"},
    {"two bytes 256", 100, "7fe0d99521a8659006d7a2a14b5a7513047581b5cd894744a91843b9bdfc4bbf"},
    {"one byte 256", 4, "9417857b681bc9eb999f44d42690b68dda50898ad59ed95a17b0d5d251da8d39"},
    {"increasing 256", 4, "559967ad47412cbe0c4a66415f79d4c8ef03c323be2d0241b48f669e42503b70"},
    {"a word 256", 5, "d1daee0ad53f16ec9ca08c8d4f603fd44a62775e4d97a182218d77b4f3dd1530"},
    {"three bytes 256", 9, "1209d49690d9e625cfbce400dcdfe7c1b34f81cb43379c151f72781450da90c2"},
    {"mixed 256", 137, "785a2d7972a9397948db83938a160c47f9ddd20fb8cf5fe7562f19fc1b212304"},
    {"tile rows 256", 74, "657eda9ad2614cf51cda2831220babdec40df9caf41db49607a1df89409199a2"},
    {"noise 1023", 1026, "977a33174b95f3a2016c9eca08ce0fb035f706382cc148d8ea7f6b7d17fd3874"},
    {"small alphabet 1023", 605, "56b5f4aaf7c00f2dc1ec516ec08ad1a55624253acfaa866e81c990afa7970932"},
    {"two bytes 1023", 317, "1b0863050027ad1c557b490be5039bb6ae38da443601781dd3a1dfe1fb04b491"},
    {"one byte 1023", 4, "96c1493838a7a1800e396e222052f8ac0c09fc92627e8df04d1517e568a865ab"},
    {"increasing 1023", 4, "df44caebe4e0de97687157489b71f996fbccc086f46ba9fdca91a21a7a362cf2"},
    {"a word 1023", 7, "4e81ab98e3ee8d692b3095e21e09d0e2fe19f4e90cad94520fe7b2aa1a116107"},
    {"three bytes 1023", 9, "71d9deabb2d1969e4d0331863f4018616877a599d2dcfe9133fb24e3617c4b3e"},
    {"mixed 1023", 10, "7e97b2a03a59a973d8a32700cb3332bce10f6a211029b49e4fee370561840213"},
    {"tile rows 1023", 209, "3b8d32f045bde6498d4903dcc1b146b92d0fc3cc546c009c4b10ce8e1adbebc1"},
    {"noise 1024", 1027, "fa8ce731f33028d4038302ebc5b44101c19a4439a3954862b5f2ab7db2223088"},
    {"small alphabet 1024", 607, "4ea5327d37cdad2d678849679659337ba4f63da7b048f86f1e385cfe41d2c9f7"},
    {"two bytes 1024", 322, "90c3eb79a040e3c4d751ca28e15587332326bb1cabadb3831d4a47a72d432289"},
    {"one byte 1024", 4, "cc3f89e7f8776952d08991da4b2d96496352949f10152a7d4f3aef98f898c365"},
    {"increasing 1024", 4, "b2bd7c747f7f8f305d67e7824f68a1243665bb52c24a3019fcb05cd9c6315f95"},
    {"a word 1024", 5, "8138cfe86aa465f5d95b88ab8eeaa9fdf5a8e04573e4485d6ceada88174e7143"},
    {"three bytes 1024", 9, "dda6bdf8f185adf69d506edaed1c7a69f8cefdc383451073fdbbaf08f6496280"},
    {"mixed 1024", 30, "6096e89ee552afce6b9edf93aa4c7669ce1236e868303b2ff3b2ada2116a0dc8"},
    {"tile rows 1024", 224, "a30c0aff9835eb16d813aba5060aabe61d0caa6597942c4a48371f25b8a79308"},
    {"noise 1025", 1029, "28bef2381cc4e4e6f201df25a7d04f4cce68b572fbb3fd0005ac965e2cd2d0ca"},
    {"small alphabet 1025", 615, "8e7a9af7ed6ce8ecb19d2331da4e2910f07c0c9c1b0b0a19ad95a32f5437618e"},
    {"two bytes 1025", 322, "6fe4affd01c776314cdf947ae5aa879834433d7f4801d1b51a1470be61399f2e"},
    {"one byte 1025", 6, "8f7068906c25dca126d64b56c73cee0ad39cab790b84d3173558e12586f9db45"},
    {"increasing 1025", 6, "76a07e3636e1daeea39f1b362d4c957f5747ff529ae7d39a32088582f85619d9"},
    {"a word 1025", 7, "6452b19a7c1459bfa2b44af005d0904f8d2a3e062ff9a5a14c6cc8c656c98f92"},
    {"three bytes 1025", 9, "4587f742cc2a9d8dbbf79a64a2cd2c0f12c0536c9609e14db177dc4d9acacbff"},
    {"mixed 1025", 445, "1c52335a021795a2ee95ad85c2f0540b14dbb1ef4e651f52fa7d4e8ca8190d1b"},
    {"tile rows 1025", 209, "72dc2b752f6aa997ae100a961d825f3632fde93b77786f245343bc19a0911a89"},
    {"noise 1026", 1030, "b9fc67faf01198e3b8066eeb80c810a858511202f9fd6d2f08ab7527adcfe9cf"},
    {"small alphabet 1026", 604, "ebda85a34961d617e1c5fd79e8bc316d65e35c67225bdb9f50faab5910582368"},
    {"two bytes 1026", 319, "79577df71de386d1a7e434071845d2690c24b80fe291aa5440b07407fadb4b67"},
    {"one byte 1026", 5, "f19ec267190fc9712fc40932fb0975a109786d41fc55cdbbd783a3886cae6a71"},
    {"increasing 1026", 6, "896d735046fba337360fe22e1fb639926efbef3836a66739f635c13af3d6a352"},
    {"a word 1026", 5, "0f8e8f5c9ade49e8b7a2abf382710197230c4212ea1de483186ed69b4b6fa0a0"},
    {"three bytes 1026", 9, "b6a1eb5aa26246f5af77cb8f4a2111e80624e6f47248bffa402af5676e6b6256"},
    {"mixed 1026", 209, "cfde706bac347bcca69a1d9aa57fe846f57a172e25d3ab8ab1f15305e8bd5b01"},
    {"tile rows 1026", 211, "8c5f592f239993e8c5d181f6e1bd5562f75bf496924e0cc9028c9170243e8239"},
    {"noise 2047", 2052, "749a3b34e022e23f8a6afbfa20ce4af100b068e6becd6fbe0093f93f035faf8f"},
    {"small alphabet 2047", 1107, "6e362618369cf07aa91456f87c933bc49093562d686027d3284baded8653beb0"},
    {"two bytes 2047", 575, "024932705f3adba8d36947f398aea56a2a46be0967efba5ddd981a9c672a169a"},
    {"one byte 2047", 7, "935c187af421723267f8a3495958b0514e419e5504a01a53bd9346a009ff78db"},
    {"increasing 2047", 7, "65155f00c9ee601234f02a1b2f9d995c1e7823f647c4a7f20028f79bf6ded786"},
    {"a word 2047", 7, "ba9bbd0b3476236e023f54c0e7ae5bf452f0a1193cc95c102a31368261705680"},
    {"three bytes 2047", 13, "36beb632e65f9a949af04e7f49fedce867f37fd104ac464bcab908ab1ae50cd5"},
    {"mixed 2047", 845, "29558a53ba296bd46b35b9d19a313b5c08932f36745520025638655871702ccb"},
    {"tile rows 2047", 400, "7f5baf2424c2919781f2c40edb8b2af30dd53080813196b76fffc33c1430480d"},
    {"noise 2048", 2053, "26ffbb8465892d14dc0279ee4e93f44503f409a0ae2d0f467040abfd18696d09"},
    {"small alphabet 2048", 1113, "222b5778ca599cf0b5fcf284daed2c1f8361715561d5122acbd531a8fea6a1a0"},
    {"two bytes 2048", 559, "d9ed0dd95dd4f2af1da15ec0d2314a45c1134cbfa34075b587264d230b328eb7"},
    {"one byte 2048", 5, "bf7cf923fc954eafdb055da106c77cbf00e83bd480f43b94ba9bc52a5bfac736"},
    {"increasing 2048", 7, "24c498f5573b8e1a532f6f5bf916c3a2fb6f8a14f6c2ca44505cb9f53f44b915"},
    {"a word 2048", 5, "d5d185e1550d51ef95c87c155378f0bcc37d172b3a0d489c7d84f493e2c13cc7"},
    {"three bytes 2048", 13, "6249d5ed6d430a987c8084499c57622a986a69c2dc12c74d5b63aa3f48cf36b7"},
    {"mixed 2048", 1089, "39c1e7691a2482e26043f3a68431cfbcedb6a423b5416787f49015505a8003b2"},
    {"tile rows 2048", 419, "8993977724429be229c7b07fda0f2342be8c5fe31ea865494721b2f257df5399"},
    {"noise 2049", 2055, "3d6ce912459d7440be2292366108e6cdd49dc4d3564ca2cd6b2856036581fc93"},
    {"small alphabet 2049", 1112, "3b1212e07ba2d7e14a83a05fb698f083a062e4d67b7fb585f26b02b5f58096b8"},
    {"two bytes 2049", 569, "2c9d4d23a71be168ee53ee47c35496461b331aa15dc7554472a27e8508276317"},
    {"one byte 2049", 7, "b972caf262c0f06b26304eb22468356ea3c9c6aca8f1f7b7933a746a7f98f945"},
    {"increasing 2049", 9, "fd25cdaf2448a15f6da642e7102346d3913d4748240b618385d9f71fe4cef2bc"},
    {"a word 2049", 7, "1fc7b7235ced43a7a3ae5c6b6617946c6fea771f1e85230274af591ceeec0444"},
    {"three bytes 2049", 13, "ed54c2b85fa026497296bac2a219a2cc32f896f72498be8b3ad326f9ac60d384"},
    {"mixed 2049", 394, "8792cc2dca2bc4d6da9f6ccafc96a42041d340998daf5a6b7c5d1f4cbf7fcd6b"},
    {"tile rows 2049", 395, "6ddfc785bbd59420af9aa746622d12975a64029a23a0f26f5003a3a086db42bd"},
    {"noise 2050", 2056, "c1f59867d0720ec671c3482f41d27b4eefd017ea928531cd10475719f6bdef69"},
    {"small alphabet 2050", 1127, "8696eba0fe7c90bf5f2651ed4f5015e86c58815089e07f7024538d54c5af38af"},
    {"two bytes 2050", 574, "0d8e070dddfc1b3cce89d2fc9191b90070c384e2dc6e46bf9e6e8e64ed58eee5"},
    {"one byte 2050", 7, "7f24e7891c0bd74a005e9e74c6a6bfd5764f2fb3e1549c8dc9587e039c307a4d"},
    {"increasing 2050", 9, "3e746ded26ebb7710cfd9256e97bf1e89de71036598b3b72139232caaac049bf"},
    {"a word 2050", 8, "8f284435b458905d01b87a07f0f99df3b51a6b8964dd864bd5ecec309ae1ee16"},
    {"three bytes 2050", 13, "a2ed9c1130c4f166a9b6e479617db3330ca7c50130279ddcbb9635ecf9238b5a"},
    {"mixed 2050", 124, "38291975f0f670648efb193f298b38adf06648ad6ae3b384bfb563774c6ba8da"},
    {"tile rows 2050", 389, "a29e00633ba0b822c86eb729e623ddda9ea9ffa4af5ddbe71c78fa240d2c7dfd"},
    {"noise 3000", 3007, "594beea9326ee4a2b9fdb097a1fcb6138af4b3fad5b1940609574c4fdf3c8d4d"},
    {"small alphabet 3000", 1553, "528a82a5abbac9d08792fed6abd102aa8f28ba7b75b586a75065ead6a869800c"},
    {"two bytes 3000", 781, "524da8e0e48dcf02177451f30cd89824a70f6e86291752b4c923358f4784075d"},
    {"one byte 3000", 8, "ad24c3605a032f1584543129608d510a2ff17b1217d59fad7a9500694bfae8e5"},
    {"increasing 3000", 10, "160e4fc4090f185e97b7bbec147fe937257a6a7ad3fad6cc84a39d15137001c8"},
    {"a word 3000", 9, "dbdba7c8fb461be0859f0f63c9f95f8bff984ca7fb3a63e0f04cd7c5c8fafc25"},
    {"three bytes 3000", 17, "f4d23b62d7923933010010091a57a290f1ec8c1941d66640a5092d2dd819224e"},
    {"mixed 3000", 804, "387184a47d1b410bfb6e74c76efc62fc5c23eb6d34e784fff536c50b156d2f9f"},
    {"tile rows 3000", 560, "006029393ceae435383c03ff40d72575e4e7b8a3acce41c0573551086ae54f16"},
    {"noise 4096", 4105, "988fcbd2368b469b7d1506f15438175c9ad7914e1666143fb02f2d1baecd5c5d"},
    {"small alphabet 4096", 2047, "ef4a70b816ce551ae046951c92663fe8b2d6bd4071f77a9ce515619c6864b6f1"},
    {"two bytes 4096", 1053, "7ab2f57fb57baeccdfbe47a8cd7be0c13096855a3315c054c542218d5bfdbded"},
    {"one byte 4096", 9, "8ed1eb9cfb3338e35808972b6d42e87bbdeb5ef40d96d3cd0993e4d8d7ab3336"},
    {"increasing 4096", 13, "0caf31489210b99993dfb4aa125cb430569f1c83e8374417aad28973e4b030c5"},
    {"a word 4096", 9, "6fae1ffe996f5cd0c4d9a76c3e07def691451fcaa146228d5d96ae819e17c489"},
    {"three bytes 4096", 21, "e113fdb5ef952c16a92773e9ae73c77866c617c85e36974ac35808a447efbec3"},
    {"mixed 4096", 764, "b37d97e9ef439d92f66993f426bbad70596fca1a61825911fff1ace61c337db2"},
    {"tile rows 4096", 828, "7c04636923377e829667e58ef25103e1f793d79ca4843f66459b086a4b3b36fb"},
    {"noise 8192", 8209, "1268052bea2765b952391c6ebea7e3450ed4398aec0e0bac7172630e6898e450"},
    {"small alphabet 8192", 3780, "3db9dcef119039633fea751bc12f4c4984c2552465923566c8657bbfc83e4544"},
    {"two bytes 8192", 1911, "032eb37bb6ff08c90694feef5dcfc97d31e2c0ae11c7b3c94274966feded4470"},
    {"one byte 8192", 17, "295a93ad43a29c1304d6af3183f1db30673f333e530fb2852a03a18119eabc4a"},
    {"increasing 8192", 25, "3f8adce489c17295f1b047c83344ee7d0d8c1771c931e0879aeb036f7758503e"},
    {"a word 8192", 17, "9dbfa94d2bd7f82f40300eddd66500d4a1db1c9fb1c4043dc0a65da530b4499f"},
    {"three bytes 8192", 37, "1ee9cc25ac7b7194099df12f05dee1d31a33bc3442e3f91a2caede9150e50504"},
    {"mixed 8192", 2398, "a3b45859d9c4237b189d9a2b6f69bb8e749e4239a583d00aa3355b9c9b0d99c4"},
    {"tile rows 8192", 1498, "e566d3add98918700a9627ce2ce6cdb269f2eea6d12bf4d2e6d2ad94ae0235bb"},
    {"a block and its copies, 5", 16, "4d97509eae95685bb1d9592d8f0c0ddc6a0e2f3909580484f2e25d2c646f640f"},
    {"a block and its copies, 32", 43, "e047b80a49b26070ca64c20bd78e579913aaa8cad6eaf84c62656c44ce481f93"},
    {"a block and its copies, 33", 48, "24d144ba1c2503eff774e94d62cf9955c29f7b9003a5ae78af4f9e0cb03dedcf"},
    {"a block and its copies, 1024", 1039, "7953018d194a867ea64008c501f4068105437d090b5b250847b2847e7d6161bb"},
    {"a block and its copies, 1025", 1044, "cbb8fc6f5a945ebd82ce1b5bd986db662bc531ba7d828f97bdcdc5a78055f551"},
    {"a block and its copies, 3000", 3043, "d468c79543c46f8a0fca087d485c2923ece98b2041d507fee03304019bee26f4"},
    {"mixed, seed 100", 203, "911db11f4e87b38f05f5a4ff848c6afd78a04c87432a829208456929f55aea76"},
    {"mixed, seed 101", 208, "cb7815614278c8dbcfba065ed37e3d6300a31f48a790400648f8b35f79bc7e2a"},
    {"mixed, seed 102", 46, "1dfddd338b7739fbf7459378f75c86f239b243340319ae86701556d8f62df921"},
    {"mixed, seed 103", 19, "a1f5d4fab4322bbb3ae634b430624fd76b99f7082bb243d9ac25c3659b30e387"},
    {"mixed, seed 104", 36, "eb2fece2aef3de322dc51af348f0c63e4fb050485ec17a1de038a14e8732594e"},
    {"mixed, seed 105", 688, "cec316a32472ea6e9a3083a5bdda139492c9ea014479a7c40446bd9f3cc2d3e0"},
    {"mixed, seed 106", 11, "82f7e120d8376b612845af891da25efbbd70ad6899c7e5bb2258ac448952fde8"},
    {"mixed, seed 107", 93, "95cd9f650e4297d01bca7b1a5f8a6b4f3d1a59c3db1c7636687c1cd6d4437fba"},
    {"mixed, seed 108", 38, "933ce0fd66c3f9933e3499cde98baeb7a62d15aedc63c7151239a0c04df3b9c2"},
    {"mixed, seed 109", 40, "9dfceb65b312cab79cceb98bce3dd3139e9cf113ada1211f22bb443272f1a761"},
    {"mixed, seed 110", 631, "2c558a8980863b1bf4b6bc21154483459cff52de5647721ad52d285e2d2d5ebe"},
    {"mixed, seed 111", 501, "56c12a1277ca510808cf341076ac86367feb2db822301140cc6e6aa1476dfce7"},
    {"mixed, seed 112", 531, "35180cb0d3d8acbb076431acf3de4423951256e33192a0b12146a5f2f7df92dd"},
    {"mixed, seed 113", 1358, "b04d2bf4018d61308ef149a9110ff88ae0ce9373badb721aef362b23c70424bf"},
    {"mixed, seed 114", 568, "e857fad51d650f5c6370187fdf3de4057a4ff7b384af5c6c4d9c97509a5b31d7"},
    {"mixed, seed 115", 970, "30594946db24cb8bc1299650a32125c225fbfa6549933a50d5decf6ab962261c"},
    {"mixed, seed 116", 995, "470ad8c85d1017265a9121b8287c581b6553deb39b5e3f57e3e8be5e630474cb"},
    {"mixed, seed 117", 92, "d826da64685b19ea7fc87c61763740d285d0142e8bd205b0ea679ab65438761c"},
    {"mixed, seed 118", 46, "d580ab969e9cda7575eba021b950234a33694bf1fcd463387a566485c0ec1694"},
    {"mixed, seed 119", 575, "f546cf4aba6b439ba07fa3ade15771374bd127a41c81258e49537ac77df92678"},
    {"mixed, seed 120", 74, "bfa89aecdad7206406922c98f1da5355ffdc5dcd4403223f403fb1efbc4c7f92"},
    {"mixed, seed 121", 635, "66ebe9f4295e0085978edc873e51759c63710bd13d1cfdf2ced4dc6fc24796ff"},
    {"mixed, seed 122", 2064, "58556ebc9c3b00afb61ddf90a18acfbe8c66b065f7b5ff25836105d95fadea6f"},
    {"mixed, seed 123", 527, "35c7ee72ec18819fda7d7dc55f08566befae6a83c90f1159ab9f4df791f2b671"},
    {"mixed, seed 124", 1037, "42fb30b5aa84c7da16c9602f8dbd5aacd75bbac3edc213f25cfd25cecdbaa740"},
    {"mixed, seed 125", 1363, "1e38dbf8d33ee70107199829ec6622f603bc2980e7ed91439ddd445eb673619c"},
    {"mixed, seed 126", 148, "7a8b1d3df5b5a4dc2794f65db6496c3f2cc0b7a24d9c07bff3dc133023de3b76"},
    {"mixed, seed 127", 835, "e32c4aadddf98303cf77e063e463ec5ea0ccdccb8338c9dc63453fd2dc5e2876"},
    {"mixed, seed 128", 474, "9eea90d362753f636b1a2f75b451671060944cd77c6df87c1327e55533471ed5"},
    {"mixed, seed 129", 151, "d1fcdaca089e8a4fe991a1986ed4bc82c97d590e8c9ebdd03f630d4b65fb4d4c"},
    {"mixed, seed 130", 2054, "7ceed9e3d7fe59e6d69cb07290b8cc4974a2e8c06e634a6a89999a5e06d8387c"},
    {"mixed, seed 131", 1089, "ad6ab29ff1b3f4699fbc4d0e84316911a17e58e2aad5b3784e67645a868e6960"},
    {"mixed, seed 132", 2482, "1ced92369dbdf075033fd45a1b5643bd8058ee92b0ee7edd014335142a9d8c44"},
    {"mixed, seed 133", 212, "d2658946182a3fc84df372109850b50c3022f8a29d44816041b415ee2bd23e07"},
    {"mixed, seed 134", 148, "6338ce62762e9f436455db7f3d38e06a99bf4fe4afc3ebbfef4e1def57c220f1"},
    {"mixed, seed 135", 1104, "b78ba429224bb5188e88337eea8ae8d719c45e923c7e7e147ddc9f4f25023d3b"},
    {"mixed, seed 136", 800, "0a6bc25409347782a0ffc41fc4f21ce436502c825607fcd4e3ecf8553279463c"},
    {"mixed, seed 137", 804, "6b969f9dbb6e2af7911ed9578cafee316c424d8dd2c287b215c8ccdd910afb26"},
    {"mixed, seed 138", 95, "33e367a57b079944f5896c10ea7e79a3b3d38a4c74c9025d737e0b80ea6745eb"},
    {"mixed, seed 139", 105, "d3656535a239bf96a4cef4f3faf84ade4f26f91c525888320be71ad7d5711612"},
};

// One row for each input of LargeInputs, in its order. The same rules hold as for the small table.
const Recorded kRecordedLarge[] = {
    {"noise 16384", 16417, "843a48a085d5de374756e1a79e1487bff85d0161d70b7f69b25960057e29d1d0"},
    {"one byte 16384", 33, "e45458dcd81596912bcbd5a05b176bfcd5d5176b8bfab38f5168e27345a5fa33"},
    {"mixed 16384", 2035, "8342d9069b225320eebe7ff6f82a5404116e6ba2ae6fd1e4e7ccd07f66ba5d8a"},
    {"noise 32768", 32833, "8148578e605c0a16c04ba4f1aec8465baa91f71680f5551e98cbf8f422970a9b"},
    {"one byte 32768", 65, "2302143adf6fa6e0a503932000dd08fda08fc4e7ee34c39677c790abdbb04da7"},
    {"mixed 32768", 6166, "6b0efa8a6060233af5a865991b64ae2fa52308c8be13218f8cba4521681a2042"},
    {"noise 65535", 65664, "b471ff52a8c5b8eeb10fca41fba38749bdb3ca094592989009eef7642d93c5bf"},
    {"one byte 65535", 131, "7ab9089faf027731983942d6acc0838d7a4453d589eff34d8418590276410337"},
    {"mixed 65535", 10275, "4c285bc882be60f6dd49bd45d24139c387a755ada718690a486effc3f81f1d69"},
    {"noise 65536", 65664, "07e8bba7006c8f34841d2fb17c600c93b7bb8733cfb45053c441c48c9ed6f71f"},
    {"one byte 65536", 129, "0a07b3c6bff2fcddd7d0747d56330ab7e914863be76ecd6b14f906a5846f5b8a"},
    {"mixed 65536", 10416, "7e6bf96763c6e219d04ab422cca417085ff5b880b28d75707f4af1cca5bcb3c3"},
    {"small alphabet 65536", 24569, "d4f224bfececc7d82aa766ac67b751969554a2b2cc24d0f49a07f673c0ad3ad4"},
    {"tile rows 65536", 10009, "88f06f1811e12b8eaf0612b328c072b4856b51ea693aeaea8376e6a1aa1dd652"},
};

// Compresses each input and compares the stream with the row at the same place. It returns void
// because the ASSERT macros leave by a plain return; they end this function and not the test that
// called it, so the tests call it as their last step.
void ExpectRecorded(const std::vector<Input>& inputs, const Recorded* recorded, size_t count)
{
    // Comes first because the loop indexes both lists with one count: with fewer inputs than rows
    // it would read past the end. It also keeps a test from passing on nothing, as when no vector
    // picture was loaded.
    ASSERT_EQ(inputs.size(), count);
    // Goes through the rows in order and carries on after a wrong length or digest, so one run
    // lists each input whose stream has changed.
    for (size_t i = 0; i < count; ++i)
    {
        // A reference, as the larger inputs are up to 65,536 bytes and need no copy.
        const Input& input = inputs[i];
        // Fatal, unlike the two checks below: once a name differs the lists are out of step, and
        // each later comparison would set a stream against another input's row.
        ASSERT_EQ(input.name, recorded[i].name);
        // Inputs of length 0 come through here too, and the recorded stream for them is one byte
        // long, not empty.
        const Bytes stream = CompressStream(input.data.data(), input.data.size());
        // Not fatal, so that the digest is still compared and the remaining inputs are still run.
        EXPECT_EQ(stream.size(), recorded[i].streamBytes) << input.name;
        // Covers the content of the stream, as two streams of one length may encode the same input
        // in different ways.
        EXPECT_EQ(Sha256Hex(stream), recorded[i].sha256) << input.name;
    }
}

// Real picture data, which the made inputs can only imitate. It relies on the loader giving the
// pictures in the order of the table; the check of the names would stop at the first one out of
// place.
TEST(StreamCompressorFrozenTest, VectorPicturesGiveTheRecordedStreams)
{
    // Starts empty and gets one entry for each picture loaded, so its size is the number that is
    // compared with the table's 33 rows.
    std::vector<Input> inputs;
    // The list is a temporary that the range-for keeps alive until the loop ends, and nobody uses
    // it afterwards. That is why the reference is not const: the raw bytes can be moved out while
    // the name is copied.
    for (VectorPicture& picture : LoadVectorPictures(VORLIN_VECTORS_DIR))
        inputs.push_back({picture.name, std::move(picture.raw)});
    // std::size takes the count from the array itself, so a row added to the table is counted
    // without a number to keep up to date here.
    ExpectRecorded(inputs, kRecordedPictures, std::size(kRecordedPictures));
}

// Needs no files, as the inputs are made from seeds. A failure here with the vector pictures
// passing points to a kind or a size the pictures don't have.
TEST(StreamCompressorFrozenTest, MadeInputsUpToAPictureGiveTheRecordedStreams)
{
    // The list is a temporary bound to a const reference and lives until the call returns, so the
    // references taken inside the function stay valid.
    ExpectRecorded(SmallInputs(), kRecordedSmall, std::size(kRecordedSmall));
}

// Kept apart from the smaller inputs as a test of its own, so either can be run alone with a test
// filter.
TEST(StreamCompressorFrozenTest, MadeInputsUpToTheLongestStreamGiveTheRecordedStreams)
{
    // The same comparison with the longest inputs, the largest of them 65,536 bytes.
    ExpectRecorded(LargeInputs(), kRecordedLarge, std::size(kRecordedLarge));
}

} // namespace
