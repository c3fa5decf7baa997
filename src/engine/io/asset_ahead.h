#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/io/asset.h"

namespace wm {

/// Decoding ahead: the part of an asset's decoding that needs nothing of the main thread (parsing a model,
/// say) runs on a worker, and its decoder takes the result when the asset is loaded.
namespace AssetAhead {

/// Thrown out of `Gather` by a load whose file is still being prepared.
struct NotReady : std::exception {
    const char* what() const noexcept override { return "The asset is still being decoded"; }
};

/// Runs on a worker; throws on bad input.
using Prepare = std::shared_ptr<void> (*)(const AssetFile& file);

bool Register(std::string_view extension, Prepare prepare);

struct Entry;

/// The files that a `Gather` waits for. What they are prepared into is dropped, and preparing that has not
/// begun is cancelled, once no `Waiting` holds them and no decoder has taken them.
class Waiting {
public:
    bool IsEmpty() const { return entries.empty(); }
    bool IsReady() const;

private:
    friend Waiting Gather(const std::function<void()>& build);
    List<std::shared_ptr<Entry>> entries;
};

/// Runs `build`. A load in it of a file that has a preparer starts the preparing on a worker, unless it is
/// under way or done, and ends `build` early; run `build` again once the files are ready. Empty when
/// `build` ran to its end.
Waiting Gather(const std::function<void()>& build);

/// For the asset's decoder, on the main thread: what a worker prepared for the file, once, also before the
/// frame that hands it over; a worker that has begun is waited for. Empty when nothing was, or no worker has
/// begun (the decoder then does the work itself). Throws what the preparing threw.
std::shared_ptr<void> Take(const AssetFile& file);

/// For `AssetBundle`, outside a `Gather`: starts preparing the file on a worker, which reads it with `read`,
/// for a load soon on the main thread; or holds what is under way for it. Empty when the file has no
/// preparer. What is prepared is dropped with the last hold unless a decoder took it.
std::shared_ptr<const void> Start(std::shared_ptr<const void> bundle, const AssetFile& file,
                                  std::function<std::string()> read);

/// Whether a worker prepares the file, or has, for a decoder to take: its decoding then needs the file's
/// bytes only where the worker has not begun.
bool IsUnderWay(const AssetFile& file);

/// For `AssetBundle`: in a `Gather`, starts the file's preparing, and tells whether the load must wait.
bool MustWait(std::shared_ptr<const void> bundle, const AssetFile& file);

/// Drops what has not been taken, and what is under way: a scene change asks anew for what it shows.
void Forget();

}  // namespace AssetAhead

}  // namespace wm
