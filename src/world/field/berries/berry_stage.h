/*
 * Numbers a berry plant's growth from 0, none, to 5, ripe.
 */
#pragma once

namespace wm {

enum class eBerryStage : int {
    eBS_None,
    eBS_Planted,
    eBS_Sprouting,
    eBS_Growing,
    eBS_Flowering,

    /// Ripe.
    eBS_BerryPicking
};

}  // namespace wm
