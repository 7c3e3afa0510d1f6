// The tests' SHA-256 against the digests FIPS 180-4's examples give.
#include "support/sha256.h"

#include <gtest/gtest.h>

namespace {

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST(Sha256Test, GivesTheKnownDigests)
{
    const struct
    {
        const char* name;
        Bytes message;
        const char* digest;
    } cases[] = {
        {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", Text("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the padding needs a second block.
        {"two blocks", Text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"a million a", Bytes(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sha256Hex(c.message), c.digest) << c.name;
}

} // namespace
