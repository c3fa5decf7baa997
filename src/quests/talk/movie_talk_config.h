#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"

namespace wm {

/// One line of a scripted talk.
struct MovieTalkConfig : ConfigBase {
    void LoadByLine() override;

    int ID = 0;
    int MovieID = 0;

    /// The speaker; only a movie's first row names it.
    std::uint32_t NpcId = 0;
    std::string Content;
};

/// The lines of every movie, by movie in the table's row order.
class MovieTalkConfigMgr : public Singleton<MovieTalkConfigMgr>, public ConfigTable<int, MovieTalkConfig> {
public:
    /// Null, with a logged error, for a movie without rows.
    const List<Ref<MovieTalkConfig>>* GetMovieTalk(int movieId) const;

protected:
    void OnLoaded() override;

private:
    OrderedMap<int, List<Ref<MovieTalkConfig>>> movieTalkListDict;
};

}  // namespace wm
