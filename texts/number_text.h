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
