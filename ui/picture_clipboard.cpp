// Copying the picture shown.
#include "ui/picture_clipboard.h"

#include <cstring>
#include <memory>
#include <vector>

#include "sprite/bitmap_writer.h"
#include "sprite/png_writer.h"
#include "sprite/sprite_canvas.h"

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

} // namespace

bool CopyPictureToClipboard(HWND owner, const EntryPicture& picture, const Palette& colours)
{
    const auto canvas = std::make_unique<SpriteCanvas>();
    ClearCanvas(*canvas);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            canvas->pixels[y * kCanvasSide + x] = picture.pixels[static_cast<size_t>(y * picture.width + x)];
    const std::vector<uint8_t> bitmap = EncodeBitmap4bpp(*canvas, picture.width, picture.height, colours);
    const std::vector<uint8_t> png = EncodePng4bpp(*canvas, picture.width, picture.height, colours);
    if (bitmap.size() <= kBitmapFileHeaderBytes || png.empty() || !::OpenClipboard(owner))
        return false;
    ::EmptyClipboard();
    const bool put = Put(CF_DIB, bitmap.data() + kBitmapFileHeaderBytes, bitmap.size() - kBitmapFileHeaderBytes) &&
                     Put(::RegisterClipboardFormatA("PNG"), png.data(), png.size());
    ::CloseClipboard();
    return put;
}
