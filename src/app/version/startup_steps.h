#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

/// What both the first scene and the start-up states do.
namespace wm::StartupSteps {

inline constexpr char kPreMessageFileName[] = "PreMessage.txt";

/// Takes the channel id from the package's "channelData.json", where a channel has added one.
void LoadChannelData();

/// Uses the saved address, or else asks for one and saves it. Without an answer the configured one stays.
void CheckBackEndUrl(Action<> onDone);

/// Fills the pre-login texts from the last download, or else from the package.
void LoadPreMessages();

/// Where the last download of those texts is kept.
std::string PreMessageFile();

/// The box for a request that has failed: it repeats the request after a pause, or quits.
void OfferRetry(Action<> request, std::string_view messageKey = "DownloadPHPConfigState_1");

}  // namespace wm::StartupSteps
