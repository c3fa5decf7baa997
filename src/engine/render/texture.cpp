#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/workers.h"
#include "engine/render/mip_levels.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

// A window's pictures stay in the driver for a while after it closes, in case it opens again; a long game
// would otherwise hold every picture that it ever showed.
constexpr double kIdleSeconds = 90;
constexpr double kSweepSeconds = 5;
// Beyond this, what has been idle longest leaves the driver sooner. Under software drawing the driver's
// copies are the game's own memory.
constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;
// Smaller pictures made in memory (plain white, a sprite's few pixels) are readied at once: a worker would
// leave them clear for a frame and save nothing.
constexpr std::size_t kReadiedAsideBytes = std::size_t{64} << 10;

/// What each texture holds in the driver.
std::map<Texture*, std::size_t>& Uploaded() {
    static auto& textures = *new std::map<Texture*, std::size_t>;
    return textures;
}

void Premultiply(Image& image) {
    for (std::size_t start = 0; start < image.pixels.size(); start += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[start];
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

// A picture's levels, readied on a worker for the driver.
struct Unpacked {
    std::vector<Image> levels;
    std::string error;
};

struct Unpacking {
    JobHandle job;
    std::shared_ptr<Unpacked> result = std::make_shared<Unpacked>();
};

/// The textures whose pixels are being unpacked, by the copy in the driver that waits for them.
std::map<std::pair<const Texture*, Texture::Alpha>, Unpacking>& Unpackings() {
    static auto& unpackings = *new std::map<std::pair<const Texture*, Texture::Alpha>, Unpacking>;
    return unpackings;
}

// Made at start, so that the first texture to leave in a frame at rest allocates nothing.
[[maybe_unused]] const bool kRegistersMade = (Uploaded(), Unpackings(), true);

Image ForDriver(Image image, Texture::Alpha alpha) {
    image.FlipVertically();
    if (alpha == Texture::Alpha::Premultiplied) {
        Premultiply(image);
    }
    return image;
}

// The halved copies are made on the worker too, so that the main thread only hands them to the driver.
Unpacking StartUnpacking(std::string path, std::function<Image()> unpack, Texture::Alpha alpha,
                         int mipLevels) {
    Unpacking unpacking;
    const std::shared_ptr<Unpacked> result = unpacking.result;
    unpacking.job = Workers::Run(
        [result, unpack = std::move(unpack), alpha, mipLevels] {
            try {
                result->levels = MipLevels(ForDriver(unpack(), alpha), mipLevels);
            } catch (const std::exception& error) {
                result->error = error.what();
            }
        },
        // The log is the main thread's.
        [result, path = std::move(path)] {
            if (!result->error.empty()) {
                LogCaught(path, Error(result->error));
            }
        });
    return unpacking;
}

// The halved copies are made here rather than by the driver: the software driver holds on to the storage
// of a texture whose copies it made for long after the texture is deleted.
void Upload(const std::vector<Image>& levels) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Image& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.width, level.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    }
}

void Upload(Image image, int mipLevels) {
    Upload(MipLevels(std::move(image), mipLevels));
}

const Image& Placeholder() {
    static const auto& placeholder = *new Image(Image::Filled(1, 1, {0, 0, 0, 0}));
    return placeholder;
}

// A file, or a large picture made in memory, is readied on a worker: the copy in the driver stays clear until
// its pixels have come. Its size is known at once, so nothing that lays out by it moves.
// `start` begins the worker's part; it is no `std::function`, since a frame at rest allocates nothing.
template <class Start>
void UploadReadied(const Texture* texture, Texture::Alpha alpha, int mipLevels, bool isNew,
                   const Start& start) {
    const auto key = std::pair(texture, alpha);
    auto unpacking = Unpackings().find(key);
    // A picture that is kept, or shared, shows everything at once.
    if (Renderer::IsCapturing() && (isNew || unpacking != Unpackings().end())) {
        if (unpacking != Unpackings().end()) {
            unpacking->second.job.Cancel();
            Unpackings().erase(unpacking);
        }
        Upload(ForDriver(texture->Pixels(), alpha), mipLevels);
        return;
    }
    if (isNew && unpacking == Unpackings().end()) {
        unpacking = Unpackings().emplace(key, start()).first;
    }
    if (unpacking == Unpackings().end()) {
        return;
    }
    if (!unpacking->second.job.IsDone()) {
        if (isNew) {
            Upload(Placeholder(), mipLevels);
        }
        return;
    }
    const std::shared_ptr<Unpacked> result = unpacking->second.result;
    Unpackings().erase(unpacking);
    if (result->error.empty()) {
        Upload(result->levels);
    } else {
        Upload(Placeholder(), mipLevels);
    }
}

// A picture that leaves the driver before its pixels have come does not hold them: they are unpacked anew
// when it is drawn next.
void DropUnpackings(const Texture* texture) {
    for (const Texture::Alpha alpha : {Texture::Alpha::Straight, Texture::Alpha::Premultiplied}) {
        const auto unpacking = Unpackings().find({texture, alpha});
        if (unpacking != Unpackings().end()) {
            unpacking->second.job.Cancel();
            Unpackings().erase(unpacking);
        }
    }
}

}  // namespace

Ref<Texture> Texture::Decode(const AssetFile& file) {
    const Ref<Texture> texture = FromImage(Image::DecodeSize(file.bytes));
    texture->path = file.Path();
    texture->encoded = file.KeptBytes();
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
    DropUnpackings(this);
}

// What the latest picture showed stays, since it is about to be drawn again; the rest goes, idle longest
// first, until the budget holds. A picture of a closed window whose pixels were still on their way drops them
// with its copy, and is unpacked anew if it is drawn again.
void Texture::ReleaseIdle() {
    const double now = Time::UnscaledNow();
    static double lastSweep = 0;
    const bool sweeping = now - lastSweep >= kSweepSeconds;
    lastSweep = sweeping ? now : lastSweep;
    double newest = 0;
    for (const auto& entry : Uploaded()) {
        newest = std::max(newest, entry.first->lastBound);
    }
    // Collected only when something leaves, so that a frame at rest allocates nothing.
    std::vector<Texture*> leaving;
    std::size_t bytes = 0;
    for (const auto& [texture, held] : Uploaded()) {
        const bool shown = texture->lastBound == newest;
        const bool arriving = Unpackings().contains({texture, Alpha::Straight}) ||
                              Unpackings().contains({texture, Alpha::Premultiplied});
        if ((sweeping && now - texture->lastBound >= kIdleSeconds) || (!shown && arriving)) {
            leaving.push_back(texture);
        } else {
            bytes += held;
        }
    }
    if (bytes > kBudgetBytes) {
        std::vector<Texture*> oldestFirst;
        for (const auto& entry : Uploaded()) {
            if (entry.first->lastBound != newest &&
                std::ranges::find(leaving, entry.first) == leaving.end()) {
                oldestFirst.push_back(entry.first);
            }
        }
        std::ranges::sort(oldestFirst, {}, &Texture::lastBound);
        for (Texture* texture : oldestFirst) {
            if (bytes <= kBudgetBytes) {
                break;
            }
            bytes -= Uploaded().at(texture);
            leaving.push_back(texture);
        }
    }
    for (Texture* texture : leaving) {
        texture->ReleaseFromDriver();
        Uploaded().erase(texture);
    }
}

void Texture::MarkUsed() {
    // Swept at every frame, drawn or not, so that what is no longer shown leaves in time.
    [[maybe_unused]] static const bool kSweptEachFrame =
        (SceneLoop::On(SceneLoop::Phase::Render).Add(nullptr, &Texture::ReleaseIdle), true);
    lastBound = Time::UnscaledNow();
}

void Texture::NoteUploaded(std::size_t bytes) {
    Uploaded()[this] += bytes;
    ++Renderer::Stats().textureUploads;
}

void Texture::ReleaseFromDriver() {
    straight.Reset();
    premultiplied.Reset();
    DropUnpackings(this);
}

void Texture::Bind(int unit, Alpha alpha) {
    MarkUsed();
    const bool isNew = BindName(unit, alpha == Alpha::Straight ? straight : premultiplied);
    if (isNew) {
        // The halved copies add a third.
        NoteUploaded(std::size_t{Image::kChannels} * width * height * (mipLevels > 0 ? 4 : 3) / 3);
    }
    if (encoded.empty() && image.pixels.size() < kReadiedAsideBytes) {
        if (isNew) {
            Upload(ForDriver(image, alpha), mipLevels);
        }
        return;
    }
    // The worker takes a copy of a picture made in memory, since this texture may go before the job runs.
    const auto start = [&] {
        if (encoded.empty()) {
            return StartUnpacking(
                path, [picture = image]() mutable { return std::move(picture); }, alpha, mipLevels);
        }
        return StartUnpacking(path, [bytes = encoded] { return Image::Decode(bytes); }, alpha, mipLevels);
    };
    UploadReadied(this, alpha, mipLevels, isNew, start);
}

}  // namespace wm
