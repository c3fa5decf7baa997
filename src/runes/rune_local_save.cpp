#include "runes/rune_local_save.h"

#include <algorithm>
#include <optional>

#include "core/local_save.h"
#include "engine/base/format.h"
#include "login/account_data_info.h"
#include "runes/rune_mgr.h"

namespace wm {
namespace {

using enum RuneLocalSave::eRuneLocalSaveState;

constexpr std::size_t kMaxRuneIdLength = 40;

bool IsIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

}  // namespace

bool RuneLocalSave::IsMarkableId(std::string_view runeId) {
    return !runeId.empty() && runeId.size() <= kMaxRuneIdLength && std::ranges::all_of(runeId, IsIdCharacter);
}

std::string RuneLocalSave::Key(std::string_view runeId) {
    // The account and server name the role, and are known before its runes arrive. A bag sync asks for
    // hundreds of keys and each read of the account checks its digest, so the start is made again only
    // once the settings have changed.
    static std::string start;
    static std::optional<std::uint64_t> madeAt;
    if (madeAt != LocalSave::Version()) {
        const AccountDataInfo account;
        start = Format("RUNE_ID_{0}_{1}_", account.AccountId(), account.ServerId());
        madeAt = LocalSave::Version();
    }
    return start + std::string(runeId);
}

RuneLocalSave::eRuneLocalSaveState RuneLocalSave::GetState(std::string_view runeId) {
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
    if (!IsMarkableId(runeId)) {
        return;
    }
    switch (GetState(runeId)) {
        case eRLSS_None:
            newRuneIdList.push_back(runeId);
            SetState(runeId, eRLSS_New);
            if (newRuneIdList.size() > kMaxNewRunes) {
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
    SetState(runeId, eRLSS_Read);
    RuneMgr::Instance().UpdateRune(runeId);
}

void RuneLocalSave::AddOrRead(const std::string& runeId) {
    AddRune(runeId);
    ReadRune(runeId);
}

}  // namespace wm
