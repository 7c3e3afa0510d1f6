// Screenshots as PNG: the window copied from the screen, then a plain PNG
// writer (8-bit RGB, zlib stored blocks: bigger files, no compressor needed).
// Captures of a client area's pixels for checks of what a control draws.
#include "screenshot.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Turns a window's pixels into memory or into a PNG file. Both public captures go through
// CopyPixels, one from the window's client DC, the other from the screen DC after a forced
// repaint, and an empty vector from it means failure. For a file, the pixels are unpacked to RGB
// bytes, EncodePng wraps the rows in a zlib stream of stored blocks, and PutChunk frames each part
// with its length and CRC.
uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc = 0)
{
    // Inverting on entry and on return lets a previous result be passed in as `crc` to continue
    // over more data.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i)
    {
        crc ^= data[i];
        // The subtraction gives an all-ones mask when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The CRC covers the type and the data but not the length, which is why the two are joined in
// `body` first.
void PutChunk(std::vector<uint8_t>& png, const char type[4], const std::vector<uint8_t>& data)
{
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBigEndian(png, Crc32(body.data(), body.size()));
}

// `rgb` holds rows of width * 3 bytes, top row first.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgb)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y)
    {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), rgb.begin() + y * width * 3, rgb.begin() + (y + 1) * width * 3);
    }
    std::vector<uint8_t> zlib = {0x78, 0x01};
    // Adler-32 of the uncompressed bytes, filter bytes included; `a` starts at 1 as the format
    // requires.
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    size_t at = 0;
    // A stored block holds at most 65535 bytes: 70000 bytes become blocks of 65535 and 4465, and
    // the second is marked last. Testing at the end still writes one final block when there are no
    // rows.
    do
    {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        zlib.push_back(at + length == raw.size() ? 1 : 0); // last block?
        // The length and then its complement go low byte first, unlike the big-endian checksum
        // after the blocks.
        zlib.push_back(static_cast<uint8_t>(length));
        zlib.push_back(static_cast<uint8_t>(length >> 8));
        zlib.push_back(static_cast<uint8_t>(~length));
        zlib.push_back(static_cast<uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    PutBigEndian(zlib, b << 16 | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

// `width` x `height` pixels of `source` from (x, y), as 0x00RRGGBB, rows top first.
std::vector<uint32_t> CopyPixels(HDC source, int x, int y, int width, int height)
{
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
    // GetDIBits needs the bitmap not to be selected into a DC, so the old one goes back first.
    SelectObject(memory, previous);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const int rows = GetDIBits(memory, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    if (rows != height)
        return {};
    // The top byte of a 32-bit BI_RGB pixel carries no colour; clearing it lets pixels be compared
    // as plain 0x00RRGGBB values.
    for (uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

} // namespace

CapturedPixels CaptureClient(HWND window)
{
    CapturedPixels captured;
    RECT client;
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return captured;
    HDC dc = GetDC(window);
    captured.rgb = CopyPixels(dc, 0, 0, client.right, client.bottom);
    ReleaseDC(window, dc);
    // Width and height stay 0 when the copy fails, so they never promise pixels that `rgb` does
    // not hold.
    if (!captured.rgb.empty())
    {
        captured.width = client.right;
        captured.height = client.bottom;
    }
    return captured;
}

std::string ScreenshotFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    folder.erase(folder.find_last_of("\\/"));
    folder.erase(folder.find_last_of("\\/") + 1);
    folder += "screenshots";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

bool SaveScreenshot(HWND window, const std::string& name)
{
    // Painted now, by the window's own thread, before the copy.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;

    HDC screen = GetDC(nullptr);
    const std::vector<uint32_t> pixels = CopyPixels(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    if (pixels.empty())
        return false;

    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (uint32_t pixel : pixels)
        rgb.insert(rgb.end(),
                   {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
    const std::vector<uint8_t> png = EncodePng(width, height, rgb);

    const std::string path = ScreenshotFolder() + "\\" + name + ".png";
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first in the expression so that the file is closed even after a short write; it
    // can also fail itself while flushing buffered bytes.
    return fclose(file) == 0 && written;
}
