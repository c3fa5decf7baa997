#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "engine/base/clock.h"
#include "engine/render/renderer.h"

namespace wm {
namespace {

// A window's pictures stay in the driver for a while after it closes, in case it opens again; a long game
// would otherwise hold every picture that it ever showed.
constexpr double kIdleSeconds = 90;
constexpr double kSweepSeconds = 5;
// Beyond this, what has been idle longest leaves the driver sooner, though never what has been drawn of late.
// Under software drawing the driver's copies are the game's own memory.
constexpr std::size_t kBudgetBytes = std::size_t{128} << 20;
constexpr double kRecentSeconds = 10;

/// What each texture holds in the driver.
std::map<Texture*, std::size_t>& Uploaded() {
    static auto& textures = *new std::map<Texture*, std::size_t>;
    return textures;
}

std::size_t UploadedBytes() {
    return std::accumulate(Uploaded().begin(), Uploaded().end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) { return sum + entry.second; });
}

void Premultiply(Image& image) {
    for (std::size_t start = 0; start < image.pixels.size(); start += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[start];
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

}  // namespace

Ref<Texture> Texture::Decode(const AssetFile& file) {
    const Ref<Texture> texture = FromImage(Image::DecodeSize(file.bytes));
    texture->path = file.Path();
    texture->encoded = file.bytes;
    return texture;
}

Ref<Texture> Texture::FromImage(Image image) {
    const auto texture = MakeRef<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    texture->image = std::move(image);
    return texture;
}

const Ref<Texture>& Texture::White() {
    static const auto& white = *new Ref<Texture>(FromImage(Image::Filled(1, 1, {})));
    return white;
}

Image Texture::Pixels() const {
    if (encoded.empty()) {
        return image;
    }
    Image decoded = Image::Filled(1, 1, {0, 0, 0, 0});
    Guard(path, [&] { decoded = Image::Decode(encoded); });
    return decoded;
}

bool Texture::BindName(int unit, GlName& object) {
    const bool isNew = !object.Exists();
    const GLuint textureName = object.Get();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureName);
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mipLevels > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
    }
    return isNew;
}

Texture::~Texture() {
    Uploaded().erase(this);
}

void Texture::ReleaseIdle() {
    static double lastSweep = 0;
    const double now = Time::UnscaledNow();
    if (now - lastSweep < kSweepSeconds) {
        return;
    }
    lastSweep = now;
    std::erase_if(Uploaded(), [now](const auto& entry) {
        if (now - entry.first->lastBound < kIdleSeconds) {
            return false;
        }
        entry.first->ReleaseFromDriver();
        return true;
    });
    std::size_t bytes = UploadedBytes();
    if (bytes <= kBudgetBytes) {
        return;
    }
    std::vector<Texture*> oldestFirst;
    for (const auto& [texture, held] : Uploaded()) {
        if (now - texture->lastBound >= kRecentSeconds) {
            oldestFirst.push_back(texture);
        }
    }
    std::ranges::sort(oldestFirst, {}, &Texture::lastBound);
    for (Texture* texture : oldestFirst) {
        if (bytes <= kBudgetBytes) {
            break;
        }
        bytes -= Uploaded().at(texture);
        texture->ReleaseFromDriver();
        Uploaded().erase(texture);
    }
}

void Texture::MarkUsed() {
    lastBound = Time::UnscaledNow();
    ReleaseIdle();
}

void Texture::NoteUploaded(std::size_t bytes) {
    Uploaded()[this] += bytes;
    ++Renderer::Stats().textureUploads;
}

void Texture::ReleaseFromDriver() {
    straight.Reset();
    premultiplied.Reset();
}

void Texture::Bind(int unit, Alpha alpha) {
    MarkUsed();
    if (!BindName(unit, alpha == Alpha::Straight ? straight : premultiplied)) {
        return;
    }
    // The halved copies add a third.
    NoteUploaded(std::size_t{Image::kChannels} * width * height * (mipLevels > 0 ? 4 : 3) / 3);
    Image upload = Pixels();
    upload.FlipVertically();
    if (alpha == Alpha::Premultiplied) {
        Premultiply(upload);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, upload.width, upload.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upload.pixels.data());
    if (mipLevels > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace wm
