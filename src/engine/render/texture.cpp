#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/render/image_start.h"
#include "engine/render/mip_levels.h"
#include "engine/render/pixel_buffers.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {
struct Unpacking;
}  // namespace

/// Makes room within the budget for a copy that begins to come into the driver before any bind counts it.
struct TextureArrival {
    static void Begins(const Unpacking& unpacking);
};

namespace {

// A window's pictures stay in the driver for a while after it closes, in case it opens again; a long game
// would otherwise hold every picture that it ever showed.
constexpr double kIdleSeconds = 90;
constexpr double kSweepSeconds = 5;
// Beyond this, what has been idle longest leaves the driver sooner. Under software drawing the driver's
// copies are the game's own memory.
constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;
// A picture up to this size unpacks all its bands side by side, since a window's first frame waits for it.
constexpr std::size_t kAtOnceBytes = std::size_t{16} << 20;
// A larger one keeps about this much of its bands unpacked ahead of the driver: all at once, they stood in
// the heap beside the driver's copy of the whole, which the first band to come makes.
constexpr std::size_t kAheadBytes = std::size_t{8} << 20;

/// What each texture holds in the driver.
std::map<Texture*, std::size_t>& Uploaded() {
    static auto& textures = *new std::map<Texture*, std::size_t>;
    return textures;
}

// A picture's levels, readied on a worker for the driver.
struct Unpacked {
    std::vector<Image> levels;
    std::string error;
    /// The worker is done with it, and its pixels wait for the main thread.
    std::atomic<bool> unpacked = false;
    /// Its rows are in the arriving copy, and its pixels let go of.
    bool sent = false;
};

// A picture in bands has one job for each, the bottom band first. Each band goes into a copy in the driver of
// its own as it comes, and its pixels leave the heap there: held until the last band had come and the picture
// was next bound, a scene's pictures stood in the heap all at once beside their copies. The arriving copy
// takes the place of the one that is bound only once it is whole, so that no half-filled picture shows.
struct Unpacking {
    std::string path;
    int width = 0;
    std::vector<int> bottomFirstHeights;
    int mipLevels = 0;
    /// One for each band, the bottom first; a band's job is started in its turn.
    std::vector<std::function<Image()>> unpackers;
    std::vector<JobHandle> jobs;
    std::vector<std::shared_ptr<Unpacked>> bands;
    /// Of the bands started whose pixels have not been handed on yet.
    std::size_t aheadBytes = 0;
    GlName arriving{GlName::Kind::Texture};
    double startedAt = Time::UnscaledNow();

    bool IsDone() const {
        return jobs.size() == bands.size() && std::ranges::all_of(jobs, &JobHandle::IsDone);
    }

    /// With its halved copies.
    std::size_t BandBytes(std::size_t index) const {
        const std::size_t bytes = std::size_t{Image::kChannels} * width * bottomFirstHeights[index];
        return mipLevels > 0 ? bytes * 4 / 3 : bytes;
    }

    /// Of the whole copy, with its halved copies.
    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (std::size_t index = 0; index < bands.size(); ++index) {
            bytes += BandBytes(index);
        }
        return bytes;
    }

    bool IsLarge() const { return Bytes() > kAtOnceBytes; }

    bool Failed() const {
        return std::ranges::any_of(bands, [](const auto& band) { return !band->error.empty(); });
    }

    void Cancel() {
        for (const JobHandle& job : jobs) {
            job.Cancel();
        }
        arriving.Reset();
    }
};

using UnpackingMap = std::map<std::pair<const Texture*, Texture::Alpha>, std::shared_ptr<Unpacking>>;

/// The textures whose pixels are being unpacked, by the copy in the driver that waits for them.
UnpackingMap& Unpackings() {
    static auto& unpackings = *new UnpackingMap;
    return unpackings;
}

/// The copies begun in the driver for pictures that no bind has counted yet, but `coming`'s: a window's
/// pictures come while the frames before its first one run.
std::size_t ArrivingBytes(const Texture* coming) {
    std::size_t bytes = 0;
    for (const auto& [key, unpacking] : Unpackings()) {
        if (key.first != coming && unpacking->arriving.Exists() &&
            !Uploaded().contains(const_cast<Texture*>(key.first))) {
            bytes += unpacking->Bytes();
        }
    }
    return bytes;
}

/// How the textures that have let go of their file's bytes read them again.
std::map<const Texture*, std::function<std::string()>>& FileReaders() {
    static auto& readers = *new std::map<const Texture*, std::function<std::string()>>;
    return readers;
}

// Made at start, so that the first texture to leave in a frame at rest allocates nothing.
[[maybe_unused]] const bool kRegistersMade = (Uploaded(), Unpackings(), FileReaders(), true);

// A picture's file on disk is read and checked on the worker that unpacks it; its opening reads the start.
[[maybe_unused]] const bool kReadsItsFile = Assets::SetReadsItsFile(kAssetKind<Texture>);
// Enough for a PNG's header, and for a JPEG's but for a large block of notes before it.
constexpr std::size_t kStartBytes = 4096;

Image Unpack(const std::string& path, std::string_view encoded, Image::Layout layout) {
    Image decoded = Image::Filled(1, 1, {0, 0, 0, 0});
    Guard(path, [&] { decoded = Image::Decode(encoded, layout); });
    return decoded;
}

Image::Layout DriverLayout(Texture::Alpha alpha) {
    return {.bottomRowFirst = true, .premultiplied = alpha == Texture::Alpha::Premultiplied};
}

Image ForDriver(Image image, Texture::Alpha alpha) {
    image.FlipVertically();
    if (alpha == Texture::Alpha::Premultiplied) {
        image.Premultiply();
    }
    return image;
}

// Bands in the order given, one under the other in memory.
Image Stacked(std::vector<Image> bands) {
    Image stacked{bands.front().width, 0, {}};
    for (Image& band : bands) {
        stacked.height += band.height;
        stacked.pixels.insert(stacked.pixels.end(), band.pixels.begin(), band.pixels.end());
        std::vector<std::uint8_t>().swap(band.pixels);
    }
    return stacked;
}

// Giving a large block back to the system unmaps its pages, which took a window's first frame milliseconds
// for its pictures: the blocks of an upload that holds a large one go back on a worker, in one job when the
// upload ends. Its small ones go with them: freeing one of those here gave the worker's free memory beside it
// back to the system, here, from the main thread.
class Leftovers {
public:
    Leftovers() = default;
    Leftovers(const Leftovers&) = delete;
    Leftovers& operator=(const Leftovers&) = delete;

    ~Leftovers() {
        constexpr std::size_t kLargeBytes = std::size_t{256} << 10;
        if (largest >= kLargeBytes) {
            // The job's functions end on the main thread, so its work empties the blocks itself.
            Workers::RunFirst([held = std::make_shared<Blocks>(std::move(blocks))] { held->clear(); });
        }
    }

    void Take(std::vector<std::uint8_t>& pixels) {
        if (PixelBuffers::Keep(pixels)) {
            return;
        }
        largest = std::max(largest, pixels.capacity());
        blocks.push_back(std::exchange(pixels, {}));
    }

private:
    using Blocks = std::vector<std::vector<std::uint8_t>>;

    Blocks blocks;
    std::size_t largest = 0;
};

// The halved copies are made here rather than by the driver: the software driver holds on to the storage
// of a texture whose copies it made for long after the texture is deleted.
// Each level is let go of once the driver has its copy, so that a large picture is not held twice.
void Upload(std::vector<Image> levels) {
    Leftovers leftovers;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        Image& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.width, level.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
        leftovers.Take(level.pixels);
    }
}

void Upload(Image image, int mipLevels) {
    Upload(MipLevels(std::move(image), mipLevels));
}

const Image& Placeholder() {
    static const auto& placeholder = *new Image(Image::Filled(1, 1, {0, 0, 0, 0}));
    return placeholder;
}

void SetSmoothing(int mipLevels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipLevels > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
}

// A band's levels go into the arriving copy, which the first band to come makes whole, level by level, for
// the rest to fill in. The texture bound on the active unit is bound again after.
void Send(Unpacking& unpacking, std::size_t index) {
    Unpacked& band = *unpacking.bands.at(index);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const bool isFirst = !unpacking.arriving.Exists();
    glBindTexture(GL_TEXTURE_2D, unpacking.arriving.Get());
    if (isFirst) {
        SetSmoothing(unpacking.mipLevels);
    }
    band.sent = true;
    if (unpacking.bands.size() == 1) {
        Upload(std::exchange(band.levels, {}));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        return;
    }
    if (isFirst) {
        int width = unpacking.width;
        int height =
            std::accumulate(unpacking.bottomFirstHeights.begin(), unpacking.bottomFirstHeights.end(), 0);
        for (std::size_t level = 0; level < band.levels.size();
             ++level, width = std::max(1, width / 2), height = std::max(1, height / 2)) {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, width, height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
    }
    // Every band below this one halves evenly at every level.
    Leftovers leftovers;
    for (std::size_t level = 0; level < band.levels.size(); ++level) {
        int row = 0;
        for (std::size_t below = 0; below < index; ++below) {
            row += unpacking.bottomFirstHeights[below] >> level;
        }
        Image& part = band.levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, row, part.width, part.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, part.pixels.data());
        leftovers.Take(part.pixels);
    }
    band.levels.clear();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

struct UnpackingShape {
    int width = 0;
    std::vector<int> bottomFirstHeights;
    int mipLevels = 0;
};

void StartBands(const std::shared_ptr<Unpacking>& unpacking);

// The halved copies are made on the worker too, so that the main thread only hands them to the driver. A band
// that comes while there is no context waits in the heap for the picture's first bind.
void StartBand(const std::shared_ptr<Unpacking>& unpacking, std::size_t index) {
    const std::shared_ptr<Unpacked>& result = unpacking->bands[index];
    unpacking->aheadBytes += unpacking->BandBytes(index);
    unpacking->jobs.push_back(Workers::Run(
        [result, unpack = std::exchange(unpacking->unpackers[index], nullptr),
         mipLevels = unpacking->mipLevels] {
            try {
                result->levels = MipLevels(unpack(), mipLevels);
            } catch (const std::exception& error) {
                result->error = error.what();
            }
            result->unpacked.store(true, std::memory_order_release);
        },
        // The log and the driver are the main thread's.
        [result, index, held = std::weak_ptr<Unpacking>(unpacking)] {
            const std::shared_ptr<Unpacking> unpacking = held.lock();
            if (!unpacking) {
                return;
            }
            unpacking->aheadBytes -= unpacking->BandBytes(index);
            if (!result->error.empty()) {
                LogCaught(unpacking->path, Error(result->error));
            } else if (Display::HasContext()) {
                if (!unpacking->arriving.Exists()) {
                    TextureArrival::Begins(*unpacking);
                }
                Send(*unpacking, index);
            }
            StartBands(unpacking);
        }));
}

// A large picture's next band starts as one is handed on, so that the blocks of the one sent go back first.
void StartBands(const std::shared_ptr<Unpacking>& unpacking) {
    const bool isLarge = unpacking->IsLarge();
    while (unpacking->jobs.size() < unpacking->unpackers.size() &&
           (!isLarge || unpacking->aheadBytes < kAheadBytes)) {
        StartBand(unpacking, unpacking->jobs.size());
    }
}

std::shared_ptr<Unpacking> StartUnpacking(const std::string& path,
                                          std::vector<std::function<Image()>> unpackers,
                                          UnpackingShape shape) {
    const auto unpacking = std::make_shared<Unpacking>();
    unpacking->path = path;
    unpacking->width = shape.width;
    unpacking->bottomFirstHeights = std::move(shape.bottomFirstHeights);
    unpacking->mipLevels = shape.mipLevels;
    for (std::size_t index = 0; index < unpackers.size(); ++index) {
        unpacking->bands.push_back(std::make_shared<Unpacked>());
    }
    unpacking->unpackers = std::move(unpackers);
    StartBands(unpacking);
    return unpacking;
}

// What has not come into the arriving copy yet goes in now, and the whole copy takes the place of `object`'s,
// which the caller binds again.
void Adopt(Unpacking& unpacking, GlName& object) {
    for (std::size_t index = 0; index < unpacking.bands.size(); ++index) {
        if (!unpacking.bands[index]->sent) {
            Send(unpacking, index);
        }
    }
    object.Swap(unpacking.arriving);
    unpacking.arriving.Reset();
}

// A file is unpacked on a worker: the copy in the driver stays clear until
// its pixels have come. Its size is known at once, so nothing that lays out by it moves. `now()` uploads the
// picture at once; `start()` begins the worker's part, or is empty when there is nothing to
// unpack; `rebind()` binds `object` again once the arrived copy has taken its place. None is a
// `std::function`, since a frame at rest allocates nothing.
template <class Now, class Start, class Rebind>
void UploadReadied(const Texture* texture, Texture::Alpha alpha, int mipLevels, GlName& object, bool isNew,
                   const Now& now, const Start& start, const Rebind& rebind) {
    const auto key = std::pair(texture, alpha);
    auto unpacking = Unpackings().find(key);
    // A picture that is kept, or shared, shows everything at once: what the workers have already readied
    // is taken as it is, rather than unpacked a second time beside it.
    if (Renderer::IsCapturing() && (isNew || unpacking != Unpackings().end())) {
        if (unpacking == Unpackings().end()) {
            now();
            return;
        }
        const std::shared_ptr<Unpacking> readied = std::move(unpacking->second);
        Unpackings().erase(unpacking);
        if (readied->IsDone() && !readied->Failed()) {
            Adopt(*readied, object);
            rebind();
        } else {
            readied->Cancel();
            now();
        }
        return;
    }
    if (isNew && unpacking == Unpackings().end()) {
        std::shared_ptr<Unpacking> started = start();
        if (!started) {
            Upload(Placeholder(), mipLevels);
            return;
        }
        unpacking = Unpackings().emplace(key, std::move(started)).first;
    }
    if (unpacking == Unpackings().end()) {
        return;
    }
    if (!unpacking->second->IsDone()) {
        ++Renderer::Stats().awaitedPictures;
        if (isNew) {
            Upload(Placeholder(), mipLevels);
        }
        return;
    }
    const std::shared_ptr<Unpacking> arrived = std::move(unpacking->second);
    Unpackings().erase(unpacking);
    if (arrived->Failed()) {
        Upload(Placeholder(), mipLevels);
        return;
    }
    Adopt(*arrived, object);
    rebind();
}

// When the GUI last listed what it was to draw.
std::optional<double>& LatestListing() {
    static std::optional<double> time;
    return time;
}

// When the latest two pictures were drawn.
struct PictureTimes {
    double previous = -1;
    double latest = -1;
};

PictureTimes& Pictures() {
    static PictureTimes times;
    return times;
}

void NotePicture() {
    const double now = Time::UnscaledNow();
    if (Pictures().latest != now) {
        Pictures().previous = std::exchange(Pictures().latest, now);
    }
}

// A frame may draw a picture twice, and each picture begins with this pass.
[[maybe_unused]] const bool kNotesPictures =
    (Renderer::On(Renderer::Pass::Offscreen).Add(nullptr, NotePicture), true);

double LastPictureBefore(double now) {
    return Pictures().latest < now ? Pictures().latest : Pictures().previous;
}

// What was unpacked ahead for a window that then did not show it is let go of.
void ForgetUnshownUnpackings(double now) {
    std::erase_if(Unpackings(), [now](auto& entry) {
        auto& [key, unpacking] = entry;
        const bool isForgotten = !Uploaded().contains(const_cast<Texture*>(key.first)) &&
                                 now - unpacking->startedAt >= kSweepSeconds;
        if (isForgotten) {
            unpacking->Cancel();
        }
        return isForgotten;
    });
}

bool IsArriving(const Texture* texture) {
    return Unpackings().contains({texture, Texture::Alpha::Straight}) ||
           Unpackings().contains({texture, Texture::Alpha::Premultiplied});
}

// A picture that leaves the driver before its pixels have come does not hold them: they are unpacked anew
// when it is drawn next.
void DropUnpackings(const Texture* texture) {
    for (const Texture::Alpha alpha : {Texture::Alpha::Straight, Texture::Alpha::Premultiplied}) {
        const auto unpacking = Unpackings().find({texture, alpha});
        if (unpacking != Unpackings().end()) {
            unpacking->second->Cancel();
            Unpackings().erase(unpacking);
        }
    }
}

}  // namespace

// A file on a bundle on disk is read only as far as its size here, so that the window that shows it opens at
// once and does not move when the pixels come; it is read whole each time it is unpacked. Another file's
// bytes are kept.
Ref<Texture> Texture::Decode(const AssetFile& file) {
    std::function<std::string()> reader = AssetBundle::ReadingAgain(file);
    if (!reader) {
        const Ref<Texture> texture = FromImage(Image::DecodeSize(file.bytes));
        texture->path = file.Path();
        texture->encoded = std::make_shared<const std::string>(file.KeptBytes());
        return texture;
    }
    std::optional<Image> size = SizeFromStart(AssetBundle::ReadStart(file, kStartBytes));
    const Ref<Texture> texture = FromImage(size ? *std::move(size) : Image::DecodeSize(reader()));
    texture->path = file.Path();
    FileReaders().emplace(texture.Get(), std::move(reader));
    return texture;
}

Ref<Texture> Texture::FromImage(Image image) {
    const auto texture = MakeRef<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    texture->image = std::move(image);
    return texture;
}

Ref<Texture> Texture::Stack(std::vector<Ref<Texture>> bands) {
    if (bands.empty()) {
        throw Error("A stacked picture needs a band");
    }
    const auto texture = MakeRef<Texture>();
    texture->width = bands.front()->width;
    for (const Ref<Texture>& band : bands) {
        if (band->width != texture->width || band->path.empty()) {
            throw Error(Format("The bands of {0} differ in width or have no file", bands.front()->path));
        }
        texture->height += band->height;
    }
    texture->path = bands.front()->path;
    texture->bands = std::move(bands);
    return texture;
}

const Ref<Texture>& Texture::White() {
    static const auto& white = *new Ref<Texture>(FromImage(Image::Filled(1, 1, {})));
    return white;
}

Image Texture::Pixels() const {
    if (path.empty()) {
        return image;
    }
    if (!bands.empty()) {
        std::vector<Image> pixels;
        for (const Ref<Texture>& band : bands) {
            pixels.push_back(band->Pixels());
        }
        return Stacked(std::move(pixels));
    }
    if (encoded) {
        return Unpack(path, *encoded, {});
    }
    std::string reread;
    Guard(path, [&] { reread = FileReaders().at(this)(); });
    return Unpack(path, reread, {});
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
    FileReaders().erase(this);
}

// What the latest picture showed stays, since it is about to be drawn again, unless the GUI has stopped
// listing it: a frame that draws nothing leaves the latest picture standing while windows close. The rest
// goes, idle longest first, until the budget holds. A picture of a closed window whose pixels were still on
// their way drops them with its copy, and is unpacked anew if it is drawn again.
void Texture::ReleaseIdle() {
    const double now = Time::UnscaledNow();
    // The frame has listed what it draws: what it left out has left the GUI, even when it listed nothing.
    LatestListing() = now;
    static double lastSweep = 0;
    const bool sweeping = now - lastSweep >= kSweepSeconds;
    lastSweep = sweeping ? now : lastSweep;
    if (sweeping) {
        ForgetUnshownUnpackings(now);
    }
    double newest = 0;
    for (const auto& entry : Uploaded()) {
        newest = std::max(newest, entry.first->lastBound);
    }
    // Collected only when something leaves, so that a frame at rest allocates nothing.
    std::vector<Texture*> leaving;
    std::size_t bytes = 0;
    for (const auto& [texture, held] : Uploaded()) {
        const bool shown = texture->lastBound == newest;
        if ((sweeping && now - texture->lastBound >= kIdleSeconds) || (!shown && IsArriving(texture))) {
            leaving.push_back(texture);
        } else {
            bytes += held;
        }
    }
    if (bytes > kBudgetBytes) {
        std::vector<Texture*> oldestFirst;
        for (const auto& entry : Uploaded()) {
            if ((entry.first->lastBound != newest || entry.first->LeftTheGui(now)) &&
                !entry.first->IsAwaited(now) && entry.first->LeavesOverBudget() &&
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
        texture->LeaveDriver();
    }
}

void Texture::ReleaseAll() {
    while (!Uploaded().empty()) {
        Uploaded().begin()->first->LeaveDriver();
    }
}

void Texture::LeaveUnshown() {
    const double now = Time::UnscaledNow();
    std::vector<Texture*> leaving;
    for (const auto& entry : Uploaded()) {
        Texture* texture = entry.first;
        if (texture->lastBound < Pictures().latest && !texture->IsListed() && !texture->IsAwaited(now) &&
            typeid(*texture) == typeid(Texture) && !IsArriving(texture)) {
            leaving.push_back(texture);
        }
    }
    for (Texture* texture : leaving) {
        texture->LeaveDriver();
    }
}

void Texture::LeaveDriver() {
    ReleaseFromDriver();
    Uploaded().erase(this);
}

std::size_t Texture::UnpackedBytes() {
    std::size_t bytes = 0;
    // What a worker is still making is its own until it is done with it.
    for (const auto& [key, unpacking] : Unpackings()) {
        for (const std::shared_ptr<Unpacked>& band : unpacking->bands) {
            if (band->unpacked.load(std::memory_order_acquire)) {
                for (const Image& level : band->levels) {
                    bytes += level.pixels.size();
                }
            }
        }
    }
    return bytes;
}

std::size_t Texture::DriverBytes() {
    std::size_t bytes = 0;
    for (const auto& entry : Uploaded()) {
        bytes += entry.second;
    }
    return bytes;
}

bool Texture::IsAnyUnpacking() {
    return std::ranges::any_of(Unpackings(), [](const auto& entry) { return !entry.second->IsDone(); });
}

void Texture::MarkUsed() {
    // Swept at every frame, drawn or not, so that what is no longer shown leaves in time.
    [[maybe_unused]] static const bool kSweptEachFrame =
        (SceneLoop::On(SceneLoop::Phase::Render).Add(nullptr, &Texture::ReleaseIdle), true);
    lastBound = Time::UnscaledNow();
}

// A picture that comes into the driver past the budget first makes room from what the last frame did not
// show, idle longest first, so that a new window's pictures do not pile onto the last one's until the frame
// ends. What the last frame showed stays until this one ends, since this one may show it again further on: it
// would come back at once, and make room in its turn by pushing out the next one. Only what the GUI no longer
// lists, as the pictures of a window closed since, is known not to be drawn again, and goes too; what it
// lists now is about to be drawn. A picture whose pixels are on their way holds nothing yet that its leaving
// would free, but the copies they come into count: a window's pictures come before its first frame, and stood
// in the driver beside all that the budget kept. Only pictures that can be uploaded again leave here: what
// was drawn into stays until the frame's end.
std::size_t Texture::MakeRoom(std::size_t bytes, const Texture* coming) {
    const double now = Time::UnscaledNow();
    const std::size_t arriving = ArrivingBytes(coming);
    std::size_t held = bytes + DriverBytes() + arriving;
    if (held <= kBudgetBytes) {
        return held - arriving;
    }
    const double shownLast = LastPictureBefore(now);
    std::vector<Texture*> leaving;
    for (const auto& entry : Uploaded()) {
        Texture* texture = entry.first;
        if ((texture->lastBound < shownLast || texture->LeftTheGui(now)) && !texture->IsListed() &&
            !texture->IsAwaited(now) && typeid(*texture) == typeid(Texture) && !IsArriving(texture)) {
            leaving.push_back(texture);
        }
    }
    std::ranges::sort(leaving, {}, &Texture::lastBound);
    for (Texture* texture : leaving) {
        if (held <= kBudgetBytes) {
            break;
        }
        held -= Uploaded().at(texture);
        texture->LeaveDriver();
    }
    return held - arriving;
}

void TextureArrival::Begins(const Unpacking& unpacking) {
    const auto entry = std::ranges::find_if(
        Unpackings(), [&](const auto& candidate) { return candidate.second.get() == &unpacking; });
    if (entry != Unpackings().end() && !Uploaded().contains(const_cast<Texture*>(entry->first.first))) {
        Texture::MakeRoom(unpacking.Bytes(), entry->first.first);
    }
}

void Texture::NoteUploaded(std::size_t bytes) {
    const std::size_t held = MakeRoom(bytes, this);
    Uploaded()[this] += bytes;
    ++Renderer::Stats().textureUploads;
    Renderer::Stats().mostTextureBytes = std::max(Renderer::Stats().mostTextureBytes, held);
}

void Texture::ReleaseFromDriver() {
    straight.Reset();
    premultiplied.Reset();
    DropUnpackings(this);
}

// A window asks for its pictures a frame or two before it first draws them, while what it opens over is still
// drawn and its model view draws into new targets: a re-opened window's pictures, already in the driver, then
// idled longest and made the room for those, to be unpacked again at once. Keeping them costs no memory that
// is not held already; one that the window does not draw within seconds goes as any other.
bool Texture::IsAwaited(double now) const {
    return awaitedSince && now - *awaitedSince < kSweepSeconds;
}

void Texture::NoteListed() {
    listedAt = Time::UnscaledNow();
    LatestListing() = *listedAt;
}

bool Texture::IsListed() const {
    return listedAt && listedAt == LatestListing();
}

bool Texture::LeftTheGui(double now) const {
    return listedAt && *listedAt < now && lastBound < now;
}

void Texture::Bind(int unit, Alpha alpha) {
    MarkUsed();
    awaitedSince.reset();
    const bool isNew = BindName(unit, alpha == Alpha::Straight ? straight : premultiplied);
    if (isNew) {
        // The halved copies add a third.
        NoteUploaded(std::size_t{Image::kChannels} * width * height * (mipLevels > 0 ? 4 : 3) / 3);
    }
    if (path.empty()) {
        if (isNew) {
            Upload(ForDriver(image, alpha), mipLevels);
        }
        return;
    }
    GlName& object = alpha == Alpha::Straight ? straight : premultiplied;
    UploadReadied(
        this, alpha, mipLevels, object, isNew, [&] { UploadNow(alpha); },
        [&]() -> std::shared_ptr<Unpacking> {
            std::vector<std::function<Image()>> unpackers = Unpackers(alpha);
            if (unpackers.empty()) {
                return nullptr;
            }
            std::vector<int> heights = BottomFirstHeights(unpackers.size());
            return StartUnpacking(path, std::move(unpackers), {width, std::move(heights), mipLevels});
        },
        [&] { BindName(unit, object); });
}

void Texture::UploadNow(Alpha alpha) const {
    if (bands.empty()) {
        Upload(UnpackNow(alpha), mipLevels);
        return;
    }
    std::vector<std::function<Image()>> unpackers = Unpackers(alpha);
    if (unpackers.size() == 1) {
        Image whole = Placeholder();
        Guard(path, [&] { whole = unpackers.front()(); });
        Upload(std::move(whole), mipLevels);
        return;
    }
    // Band by band, each let go of once the driver has it: held whole, a large picture and its halved copies
    // stood beside everything else at once.
    std::vector<int> rows;
    for (int levelWidth = width, levelHeight = height;;
         levelWidth = std::max(1, levelWidth / 2), levelHeight = std::max(1, levelHeight / 2)) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(rows.size()), GL_RGBA8, levelWidth, levelHeight, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        rows.push_back(0);
        if (static_cast<int>(rows.size()) > mipLevels || (levelWidth == 1 && levelHeight == 1)) {
            break;
        }
    }
    for (std::function<Image()>& unpack : unpackers) {
        // Each band's blocks leave as soon as the driver has them: kept to the end, a page of twenty bands
        // stood whole beside its copy in the driver.
        Leftovers leftovers;
        std::vector<Image> levels;
        if (!Guard(path, [&] { levels = MipLevels(std::exchange(unpack, nullptr)(), mipLevels); })) {
            Upload(Placeholder(), mipLevels);
            return;
        }
        for (std::size_t index = 0; index < levels.size() && index < rows.size(); ++index) {
            Image& part = levels[index];
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, rows[index], part.width, part.height,
                            GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
            rows[index] += part.height;
            leftovers.Take(part.pixels);
        }
    }
}

// A picture that keeps its file's bytes is unpacked from them where they are: a copy stood beside its pixels.
Image Texture::UnpackNow(Alpha alpha) const {
    std::string reread;
    const auto reader = FileReaders().find(this);
    if (reader != FileReaders().end()) {
        Guard(path, [&] { reread = reader->second(); });
    }
    const std::string_view bytes = reader != FileReaders().end() ? std::string_view(reread)
                                   : encoded                     ? std::string_view(*encoded)
                                                                 : std::string_view();
    return bytes.empty() ? Placeholder() : Unpack(path, bytes, DriverLayout(alpha));
}

// A picture whose bands do not halve on their own is unpacked by one worker, band after band.
std::vector<std::function<Image()>> Texture::Unpackers(Alpha alpha) const {
    std::vector<std::function<Image()>> unpackers;
    if (bands.empty()) {
        if (std::function<Image()> unpack = FileUnpacker(alpha)) {
            unpackers.push_back(std::move(unpack));
        }
        return unpackers;
    }
    std::vector<int> heights;
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        unpackers.push_back((*band)->FileUnpacker(alpha));
        heights.push_back((*band)->height);
    }
    if (HalvesInBands(width, heights, mipLevels)) {
        return unpackers;
    }
    return {[unpackers] {
        std::vector<Image> pixels;
        for (const std::function<Image()>& unpack : unpackers) {
            pixels.push_back(unpack());
        }
        return Stacked(std::move(pixels));
    }};
}

std::vector<int> Texture::BottomFirstHeights(std::size_t unpackers) const {
    if (unpackers == 1) {
        return {height};
    }
    std::vector<int> heights;
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        heights.push_back((*band)->height);
    }
    return heights;
}

// The worker reads a file on disk itself; a damaged one is logged there once.
std::function<Image()> Texture::FileUnpacker(Alpha alpha) const {
    const Image::Layout layout = DriverLayout(alpha);
    const auto reader = FileReaders().find(this);
    if (reader != FileReaders().end()) {
        return [read = reader->second, layout] { return Image::Decode(read(), layout); };
    }
    if (!encoded) {
        return nullptr;
    }
    // Shared with the job: a copy for each unpacking stood beside the kept bytes.
    return [bytes = encoded, layout] { return Image::Decode(*bytes, layout); };
}

// A copy already in the driver counts as shown, and stays until the window draws it, so that the room made
// before the window's first frame is not made from it. One that the GUI is drawing already, as a closing
// window's, is not kept longer for the ask: it goes as any other once the GUI stops listing it.
void Texture::Prepare(Alpha alpha) {
    const GlName& object = alpha == Alpha::Straight ? straight : premultiplied;
    if (object.Exists()) {
        if (!IsListed()) {
            MarkUsed();
            awaitedSince = lastBound;
        }
        return;
    }
    if (path.empty() || Unpackings().contains({this, alpha})) {
        return;
    }
    if (std::vector<std::function<Image()>> unpackers = Unpackers(alpha); !unpackers.empty()) {
        std::vector<int> heights = BottomFirstHeights(unpackers.size());
        Unpackings().emplace(std::pair(this, alpha), StartUnpacking(path, std::move(unpackers),
                                                                    {width, std::move(heights), mipLevels}));
    }
}

bool Texture::AwaitPrepared(Alpha alpha) {
    Prepare(alpha);
    const auto unpacking = Unpackings().find({this, alpha});
    if (unpacking == Unpackings().end() || unpacking->second->IsDone()) {
        return true;
    }
    ++Renderer::Stats().awaitedPictures;
    return false;
}

}  // namespace wm
