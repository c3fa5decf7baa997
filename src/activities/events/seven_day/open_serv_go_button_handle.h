#pragma once

namespace wm {

struct OpenServAtyRewardConfig;
enum class eFunctionTokenType : int;

/// Sends the player to where a seven-day task is done.
class OpenServAtyGoButtonHandle {
public:
    /// Whether the destination was opened. A locked function shows its reminder and opens nothing.
    static bool Handle(const OpenServAtyRewardConfig& row);

    static bool isOpenSysFunc(eFunctionTokenType function);
};

}  // namespace wm
