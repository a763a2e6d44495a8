// An image's way from and to PNG and JPEG files.
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace vellory {

namespace {

constexpr int kJpegQuality = 90;
constexpr std::string_view kLogTag = "pictures";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

// Left alone, the library would start its codecs from whichever threads come first, without a lock.
void startCodecs()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Surfaces share one record of each pixel format. Holding ours saves the threads making and freeing them for each
    // other, under a lock that the thread sanitizer cannot see.
    [[maybe_unused]] static const SDL_PixelFormat* const kHeldFormats[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                                           SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
}

// The first byte is the most significant: 00 00 01 00 gives 256. Reading through unsigned char
// keeps bytes from 0x80 upwards from being sign-extended into the higher bits.
std::uint32_t readBigEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

// The size is checked before anything is allocated for it.
bool isUsablePng(std::string_view file)
{
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, so the file must
    // reach at least that far before they are read.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    return file.starts_with("\x89PNG") && file.size() > kHeightAt + 4 &&
           readBigEndian(file.substr(kWidthAt, 4)) <= Image::kMaxSide &&
           readBigEndian(file.substr(kHeightAt, 4)) <= Image::kMaxSide;
}

// The decoder pads a truncated file with gray, so the end marker is looked for here: it follows the last scan.
bool isUsableJpeg(std::string_view file)
{
    // Searching from the last scan marker ignores an earlier end marker, such as that of an
    // embedded thumbnail. Without any scan rfind gives npos, the search from there finds nothing,
    // and the file is refused.
    return file.starts_with("\xFF\xD8") && file.find("\xFF\xD9", file.rfind("\xFF\xDA")) != std::string_view::npos;
}

// Returns a surface in one of just two layouts, RGBA32 or RGB24, or null. decode relies on this:
// whatever is not RGB24 it copies as four bytes per pixel.
Surface decodeSurface(std::string_view file)
{
    const bool isPng = isUsablePng(file);
    if (!isPng && !isUsableJpeg(file))
        return own(nullptr);
    startCodecs();
    // The stream reads the caller's bytes in place, so they must stay alive until decoding is
    // done.
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_FreeRW);
    Surface surface = own(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    // This also covers JPEG, whose earlier check looks at markers and not at the size.
    if (!surface || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide)
        return own(nullptr);
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 || surface->format->format == SDL_PIXELFORMAT_RGB24)
        return surface;
    return own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Opaque rows gain their alpha here, which is quicker than the library's general conversion.
void copyOpaqueRow(const std::uint8_t* from, int width, std::uint8_t* to)
{
    for (int x = 0; x < width; ++x, from += 3, to += Image::kBytesPerPixel) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = kOpaque;
    }
}

// Collects what an encoder writes in `bytes`. Only the string's address is kept, so it must
// outlive the stream and not move. Writing always appends, and a seek moves nothing: whatever it
// asks for, the answer is the current length, which is also the write position.
Stream streamInto(std::string& bytes)
{
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

bool namesJpeg(std::string path)
{
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

} // namespace

RefPtr<Image> Image::load(const std::string& path, AlphaMode mode)
{
    const std::optional<std::string> file = FileUtils::read(path);
    if (!file)
        return nullptr;
    // A file that cannot be read has already returned null above; the message below is for
    // contents that do not decode.
    RefPtr<Image> image = decode({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()}, mode);
    if (!image)
        Log::error(kLogTag, "{} is not a PNG or JPEG picture that can be read", path);
    return image;
}

RefPtr<Image> Image::decode(std::span<const std::uint8_t> file, AlphaMode mode)
{
    const Surface surface = decodeSurface({reinterpret_cast<const char*>(file.data()), file.size()});
    if (!surface)
        return nullptr;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        // Without alpha a picture reads the same either way.
        auto image = makeRef<Image>(surface->w, surface->h, mode);
        // Rows are copied one by one because the surface may pad them: 5 RGB pixels take 15 bytes,
        // while the pitch can be 16. The image's own rows have no padding. Its constructor clamps
        // the sides, but decodeSurface has already refused larger ones, so the sizes agree.
        for (int y = 0; y < surface->h; ++y)
            copyOpaqueRow(pixels + y * surface->pitch, surface->w, &image->m_bytes[image->offsetOf(0, y)]);
        return image;
    }
    std::vector<std::uint8_t> bytes;
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * kBytesPerPixel;
    bytes.reserve(rowBytes * surface->h);
    for (int y = 0; y < surface->h; ++y)
        bytes.insert(bytes.end(), pixels + y * surface->pitch, pixels + y * surface->pitch + rowBytes);
    // PNG stores straight alpha, so the pixels are labelled as such first. convertTo then
    // multiplies them, or returns at once when straight alpha was wanted.
    auto image = makeRef<Image>(surface->w, surface->h, AlphaMode::Straight, std::move(bytes));
    image->convertTo(mode);
    return image;
}

bool Image::saveToFile(const std::string& fullPath, bool keepAlpha) const
{
    startCodecs();
    const bool asJpeg = namesJpeg(fullPath);
    // This surface borrows m_bytes without copying, so it must not outlive the image. The cast
    // only satisfies SDL's signature, as the pixels are just read here.
    Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_bytes.data()), m_width, m_height, 32,
                                               m_width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    // Going to RGB24 drops the alpha and leaves the colours as stored, so premultiplied ones stay
    // darkened.
    if (surface && (asJpeg || !keepAlpha))
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

    std::string bytes;
    const Stream stream = streamInto(bytes);
    const auto encode = [&] {
        // The `false` tells the library not to close the stream, which its unique_ptr still owns.
        return asJpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), false, kJpegQuality)
                      : IMG_SavePNG_RW(surface.get(), stream.get(), false);
    };
    // The order matters: encoding runs only once there are pixels and a surface. The file is
    // written after that, so a failed encoding leaves the one at that path untouched.
    if (m_bytes.empty() || !surface || encode() != 0) {
        Log::error(kLogTag, "cannot encode {}", fullPath);
        return false;
    }
    return FileUtils::write(fullPath, bytes);
}

} // namespace vellory
