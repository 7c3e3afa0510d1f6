// Reading the number typed into a field, in the manner of strtoul: leading
// blanks skipped, an optional sign (a minus negates modulo 2^32), "0x"
// allowed in base 16, reading stops at the first character that is not a
// digit, and an empty text gives 0.
#pragma once

#include <cstdint>

#include "ui/framework/string.h"

uint32_t ParseHexField(const CString& text);
uint32_t ParseDecField(const CString& text);
