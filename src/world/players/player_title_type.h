#pragma once

namespace wm {

/// 1 to 10 are won in PvP, and 101 to 107 in the arena.
enum class ePlayerTitleType : int {
    ePTT_None,
    ePTT_TitleLevel_1,
    ePTT_TitleLevel_2,
    ePTT_TitleLevel_3,
    ePTT_TitleLevel_4,
    ePTT_TitleLevel_5,
    ePTT_TitleLevel_6,
    ePTT_TitleLevel_7,
    ePTT_TitleLevel_8,
    ePTT_TitleLevel_9,
    ePTT_TitleLevel_10,
    ePTT_TitleLevel_101 = 101,
    ePTT_TitleLevel_102,
    ePTT_TitleLevel_103,
    ePTT_TitleLevel_104,
    ePTT_TitleLevel_105,
    ePTT_TitleLevel_106,
    ePTT_TitleLevel_107,
};

}  // namespace wm
