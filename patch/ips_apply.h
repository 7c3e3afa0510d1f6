// Applying an IPS patch to a source in memory. The format checks nothing of
// the source: the patch's own shape is all there is to check.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_view.h"

enum class IpsApplyCode
{
    Done,
    // The patch does not start with "PATCH".
    NotIps,
    // A record ends inside its offset, its size, its bytes or its run.
    RecordCutShort,
    // The patch ends after a whole record, with no "EOF".
    MissingEnd,
    // A run record of count 0.
    EmptyRun,
    // Bytes follow "EOF" (as a record at offset 0x454F46 written by a careless
    // maker would).
    BytesAfterEnd,
    // The result would be longer than kIpsMostResultBytes (only a source
    // that long already makes it so).
    ResultTooLarge,
};

struct IpsApplied
{
    IpsApplyCode code = IpsApplyCode::NotIps;
    // The result, when Done: the source with every record written over it in
    // order, grown where a record reaches past its end (through zero bytes
    // where one starts past it).
    std::vector<uint8_t> target;
};

IpsApplied ApplyIpsPatch(ByteView source, ByteView patch);
