// Reading the number typed into a bound field, in the manner of strtoul
// (edit/number_text.h).
#pragma once

#include <cstdint>

#include "ui/framework/string.h"

uint32_t ParseHexField(const CString& text);
uint32_t ParseDecField(const CString& text);

// The import dialog's address: as ParseHexField, but an address with a sign
// is out of range (texts/number_text.h).
uint32_t ParseAddressField(const CString& text);
