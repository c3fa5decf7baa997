#pragma once

#include <optional>
#include <string>

namespace wm {

/// The package's "Agreement.json".
struct AgreementCfgData {
    std::string privacyAgrement;
    std::string userAgreement;
    std::string copyRights;
};

struct AgreementCfgDataMgr {
    /// True only for a file that was read and holds no text.
    static bool IsNoShow() {
        return agreementCfgData && agreementCfgData->privacyAgrement.empty() &&
               agreementCfgData->userAgreement.empty() && agreementCfgData->copyRights.empty();
    }

    static inline std::optional<AgreementCfgData> agreementCfgData;
};

}  // namespace wm
