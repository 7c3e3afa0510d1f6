// Copying the picture shown, and taking a picture pasted.
#include "ui/picture_clipboard.h"

#include <cstring>
#include <memory>
#include <vector>

#include "sprite/bitmap_writer.h"
#include "sprite/pasted_picture.h"
#include "sprite/png_writer.h"
#include "sprite/sprite_canvas.h"
#include "texts/picture_file_texts.h"

namespace {

// A bitmap file's 14-byte header, which a CF_DIB goes without.
constexpr size_t kBitmapFileHeaderBytes = 14;

HGLOBAL GlobalCopyOf(const uint8_t* bytes, size_t size)
{
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr)
        return nullptr;
    void* at = ::GlobalLock(memory);
    if (at == nullptr)
    {
        ::GlobalFree(memory);
        return nullptr;
    }
    memcpy(at, bytes, size);
    ::GlobalUnlock(memory);
    return memory;
}

// The clipboard owns the memory once it takes it.
bool Put(UINT format, const uint8_t* bytes, size_t size)
{
    HGLOBAL memory = GlobalCopyOf(bytes, size);
    if (memory == nullptr)
        return false;
    if (::SetClipboardData(format, memory) != nullptr)
        return true;
    ::GlobalFree(memory);
    return false;
}

UINT PngFormat()
{
    return ::RegisterClipboardFormatA("PNG");
}

// The format Paste reads, with the clipboard open; 0 for none. A program's
// "PNG" keeps what a DIB may lose (alpha, the colour table as it stands).
// Of the DIBs, the first in the clipboard's list: the system lists a
// format's conversions after it, and a program puts its richest first, so
// that this is the program's own V5 header where it put one, and never a
// conversion of its DIB (in which Wine labels a 40-byte header as 124).
UINT PastedFormatOnClipboard()
{
    if (::IsClipboardFormatAvailable(PngFormat()))
        return PngFormat();
    for (UINT format = ::EnumClipboardFormats(0); format != 0; format = ::EnumClipboardFormats(format))
        if (format == CF_DIBV5 || format == CF_DIB)
            return format;
    return 0;
}

} // namespace

bool CopyPictureToClipboard(HWND owner, const EntryPicture& picture, const Palette& colours)
{
    const auto canvas = std::make_unique<SpriteCanvas>();
    PutOnCanvas(picture, *canvas);
    const std::vector<uint8_t> bitmap = EncodeBitmap4bpp(*canvas, picture.width, picture.height, colours);
    const std::vector<uint8_t> png = EncodePng4bpp(*canvas, picture.width, picture.height, colours);
    if (bitmap.size() <= kBitmapFileHeaderBytes || png.empty() || !::OpenClipboard(owner))
        return false;
    ::EmptyClipboard();
    const bool put = Put(CF_DIB, bitmap.data() + kBitmapFileHeaderBytes, bitmap.size() - kBitmapFileHeaderBytes) &&
                     Put(PngFormat(), png.data(), png.size());
    ::CloseClipboard();
    return put;
}

bool ClipboardHoldsPicture()
{
    return ::IsClipboardFormatAvailable(PngFormat()) || ::IsClipboardFormatAvailable(CF_DIBV5) ||
           ::IsClipboardFormatAvailable(CF_DIB);
}

bool ReadClipboardPicture(HWND owner, Picture& picture, PictureFileRead& read)
{
    if (!::OpenClipboard(owner))
        return false;
    const UINT format = PastedFormatOnClipboard();
    bool taken = false;
    if (HANDLE data = format != 0 ? ::GetClipboardData(format) : nullptr)
    {
        if (const auto* bytes = static_cast<const uint8_t*>(::GlobalLock(data)))
        {
            read = ReadPastedPicture(format == CF_DIBV5 || format == CF_DIB ? PastedFormat::Dib : PastedFormat::Png,
                                     bytes, ::GlobalSize(data), kPastedPictureSource, picture);
            ::GlobalUnlock(data);
            taken = true;
        }
    }
    ::CloseClipboard();
    return taken;
}
