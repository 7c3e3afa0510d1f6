// Reading the numbers typed into the dialogs' fields.
#pragma once

#include <cstdint>

#include "ui/framework/string.h"

// The converter's address, in the manner of strtoul (texts/number_text.h):
// reading stops at the first character that is not a digit, and an empty
// text gives 0.
uint32_t ParseHexField(const CString& text);

// The import dialog's address, as the command line takes one: only a text
// that is wholly a hexadecimal number; an address with a sign is out of
// range (texts/number_text.h). False, `address` unchanged, for any other.
bool ParseAddressField(const CString& text, uint32_t& address);

// Apply's fields, taken as vorlin-cli's set takes its arguments: only a
// text that is wholly a number. The pointer is hexadecimal and may carry a
// minus sign, which negates it modulo 2^32; the size is decimal, 0 to 255.
// False for anything else, an empty field included; `value` is then unchanged.
bool ParsePointerField(const CString& text, uint32_t& value);
bool ParseSizeField(const CString& text, uint8_t& value);
