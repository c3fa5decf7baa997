#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/list.h"

namespace wm {

/// The device's marks of runes not yet looked at. The saved state is kept per rune id, so it outlives logins;
/// the list of new ids lives in memory and is rebuilt as the bag syncs name the runes again.
class RuneLocalSave : public Singleton<RuneLocalSave> {
public:
    enum class eRuneLocalSaveState : int {
        eRLSS_None = 0,
        eRLSS_New = 1,
        eRLSS_Read = 2,
    };

    /// More new ids than this, and the oldest is read.
    static constexpr std::size_t kMaxNewRunes = 10;

    bool IsNewRune(std::string_view runeId) const;
    int GetNewRuneSize() const { return static_cast<int>(newRuneIdList.size()); }
    const List<std::string>& GetNewRuneIdList() const { return newRuneIdList; }

    void AddRune(const std::string& runeId);
    void ReadRune(const std::string& runeId);
    void AddOrRead(const std::string& runeId);

    /// Forgets the list of another login; the saved states stay.
    void Clear() { newRuneIdList.clear(); }

private:
    static std::string Key(std::string_view runeId);
    static eRuneLocalSaveState GetState(std::string_view runeId);
    static void SetState(std::string_view runeId, eRuneLocalSaveState state);

    List<std::string> newRuneIdList;
};

}  // namespace wm
