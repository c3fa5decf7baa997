/*
 * Turns the login settings, which are stored as text, into typed values, and asks PetMgr for the
 * power.
 */
#include "login/account_data_info.h"

#include "core/local_save.h"
#include "engine/base/text.h"
#include "pets/pet_mgr.h"

namespace wm {
namespace {

std::string Saved(const char* key) {
    // The default must be a number in text form, since most callers parse it. A server name that
    // was never saved therefore reads as 0 too.
    return LocalSave::GetString(key, "0");
}

}  // namespace

std::uint64_t AccountDataInfo::AccountId() const {
    return Parse<std::uint64_t>(Saved(LocalSaveDef::LOGIN_ACCOUNTID));
}

int AccountDataInfo::ServerId() const {
    return Parse<int>(Saved(LocalSaveDef::LOGIN_SERVERID));
}

std::string AccountDataInfo::ServerName() const {
    return Saved(LocalSaveDef::LOGIN_SERVERNAME);
}

std::uint32_t AccountDataInfo::RolePower() const {
    return PetMgr::Instance().GetFightPower();
}

std::int64_t AccountDataInfo::CreateRoleTime() const {
    return Parse<std::int64_t>(Saved(LocalSaveDef::LOGIN_ACCOUNT_CREATETIME));
}

}  // namespace wm
