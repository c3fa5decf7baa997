/*
 * Loads the lines of scripted talks and groups them by movie, so that a whole talk is found with
 * one lookup.
 */
#include "quests/talk/movie_talk_config.h"

#include "config/config_registry.h"
#include "engine/base/log.h"

namespace wm {

WM_CONFIG_TABLE(MovieTalkConfigMgr);

void MovieTalkConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, MovieID, NpcId);
    Content = GetLangString("Content");
}

const List<Ref<MovieTalkConfig>>* MovieTalkConfigMgr::GetMovieTalk(int movieId) const {
    const List<Ref<MovieTalkConfig>>* rows = movieTalkListDict.Find(movieId);
    if (!rows) {
        Log::Error("no config key {0}", movieId);
    }
    return rows;
}

void MovieTalkConfigMgr::OnLoaded() {
    // Without this, loading again would append each row a second time.
    movieTalkListDict.clear();
    // In the table's row order, not by id.
    for (const auto& [id, row] : config) {
        // The first row of a movie creates its list, so no stored list is empty.
        movieTalkListDict[row->MovieID].push_back(row);
    }
}

}  // namespace wm
