/*
 * Registers the category table and fills each row from its four columns.
 */
#include "pets/acquisition/lottery/lottery_egg_category_config.h"

namespace wm {

WM_CONFIG_TABLE(LotteryEggCategoryConfigMgr);

void LotteryEggCategoryConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, LotteryEggType, Category, CategoryWeight);
}

}  // namespace wm
