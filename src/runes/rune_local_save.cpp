/*
 * Tracks which runes are new to the player, as a saved state per rune and a list in memory.
 * AddRune takes a rune from None to New and ReadRune from New to Read; neither leads back.
 * IsNewRune asks the list alone, so a rune saved as New counts only once AddRune has seen it in
 * this process.
 */
#include "runes/rune_local_save.h"

#include <algorithm>

#include "core/local_save.h"
#include "engine/base/format.h"
#include "runes/rune_mgr.h"

namespace wm {
namespace {

using enum RuneLocalSave::eRuneLocalSaveState;

}  // namespace

std::string RuneLocalSave::Key(std::string_view runeId) {
    return Format("RUNE_ID_{0}", runeId);
}

RuneLocalSave::eRuneLocalSaveState RuneLocalSave::GetState(std::string_view runeId) {
    // A saved number other than New or Read counts as None.
    const int saved = LocalSave::GetInt(Key(runeId));
    return saved == static_cast<int>(eRLSS_New) || saved == static_cast<int>(eRLSS_Read)
               ? static_cast<eRuneLocalSaveState>(saved)
               : eRLSS_None;
}

void RuneLocalSave::SetState(std::string_view runeId, eRuneLocalSaveState state) {
    LocalSave::SetInt(Key(runeId), static_cast<int>(state));
}

bool RuneLocalSave::IsNewRune(std::string_view runeId) const {
    return std::ranges::find(newRuneIdList, runeId) != newRuneIdList.end();
}

void RuneLocalSave::AddRune(const std::string& runeId) {
    switch (GetState(runeId)) {
        case eRLSS_None:
            newRuneIdList.push_back(runeId);
            SetState(runeId, eRLSS_New);
            if (newRuneIdList.size() > kMaxNewRunes) {
                // Passes a copy, because ReadRune removes the front element and still needs the id
                // afterwards.
                ReadRune(std::string(newRuneIdList.front()));
            }
            break;
        case eRLSS_New:
            // Marked in an earlier process: the list is rebuilt without trimming.
            if (!IsNewRune(runeId)) {
                newRuneIdList.push_back(runeId);
                RuneMgr::Instance().UpdateRune(runeId);
            }
            break;
        case eRLSS_Read:
            break;
    }
}

void RuneLocalSave::ReadRune(const std::string& runeId) {
    if (!newRuneIdList.Remove(runeId)) {
        return;
    }
    // Saved before the update, so whatever UpdateRune triggers already finds the rune read.
    SetState(runeId, eRLSS_Read);
    RuneMgr::Instance().UpdateRune(runeId);
}

void RuneLocalSave::AddOrRead(const std::string& runeId) {
    // Must come first, since ReadRune ignores a rune that is not in the list.
    AddRune(runeId);
    ReadRune(runeId);
}

}  // namespace wm
