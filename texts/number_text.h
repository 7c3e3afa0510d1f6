// Reading a number typed by the user, in the manner of strtoul: leading
// blanks skipped, an optional sign (a minus negates modulo 2^32), "0x"
// allowed in base 16, reading stops at the first character that is not a
// digit of the base, and an empty text gives 0. The same on every platform:
// a value past 32 bits reads as 0xFFFFFFFF, as a 32-bit strtoul gives it.
#pragma once

#include <cstdint>

uint32_t ParseNumberText(const char* text, int base);

// As ParseNumberText, but only a text that is wholly a number (at least one
// digit, nothing after the digits, no value past 32 bits) is taken; false
// otherwise, `value` then unchanged.
bool ParseWholeNumberText(const char* text, int base, uint32_t& value);

// What a number with a sign reads as where no sign is taken: 0xFFFFFFFF,
// out of every range a number is checked against (entries, enemies,
// palettes, colours, addresses, sizes), so that it is refused as one.
constexpr uint32_t kSignedNumber = 0xFFFFFFFF;

// As ParseNumberText, but a sign in front makes it kSignedNumber.
uint32_t ParseUnsignedNumberText(const char* text, int base);

// As ParseWholeNumberText, but a sign in front of a whole number makes it
// kSignedNumber.
bool ParseWholeUnsignedNumberText(const char* text, int base, uint32_t& value);
