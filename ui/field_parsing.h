// Reading the number typed into a bound field, in the manner of strtoul
// (edit/number_text.h).
#pragma once

#include <cstdint>

#include "ui/framework/string.h"

uint32_t ParseHexField(const CString& text);
uint32_t ParseDecField(const CString& text);

// The import dialog's address, as the command line takes one: only a text
// that is wholly a hexadecimal number; an address with a sign is out of
// range (texts/number_text.h). False, `address` unchanged, for any other.
bool ParseAddressField(const CString& text, uint32_t& address);
