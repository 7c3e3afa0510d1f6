// The clipboard's picture.
#include "sprite/pasted_picture.h"

#include "sprite/picture_reader.h"

// Checks the byte count first, then sends the bytes to the PNG or DIB reader and folds its answer
// into the result a picture file gives. The source is set before the size check, so a refusal
// still names the picture.
PictureFileRead ReadPastedPicture(PastedFormat format, const uint8_t* data, size_t size, const std::string& source,
                                  Picture& picture)
{
    ClearPicture(picture);
    picture.source = source;
    PictureFileRead read;
    read.source = source;
    if (static_cast<uint64_t>(size) > static_cast<uint64_t>(kMostPictureFileBytes))
    {
        read.file = FailureOf(FileProblem::TooLarge, source);
        read.file.length = static_cast<int64_t>(size);
        read.file.bound = kMostPictureFileBytes;
        return read;
    }
    read.reading = format == PastedFormat::Png ? ReadPictureBytes(data, size, source, picture)
                                               : ReadDibBytes(data, size, source, picture);
    // Copied even on a refusal, as is the reader's own detail in read.reading.
    read.format = read.reading.format;
    read.code = read.reading.code == PictureReadCode::Ok ? PictureFileCode::Ok : PictureFileCode::ReaderRefused;
    return read;
}
