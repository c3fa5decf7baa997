#pragma once

#include <string_view>

#include "config/config_registry.h"
#include "config/config_utility.h"
#include "core/singleton.h"
#include "engine/base/log.h"

namespace wm {

/// The records of one table by key, in the order of their rows. A manager with indexes of its own derives
/// from this and from `Singleton`, and builds them in `OnLoaded`.
template <class K, class V>
class ConfigTable {
public:
    virtual ~ConfigTable() = default;

    /// Leaves the table as it was when its text is missing.
    void Init(std::string_view path, std::string_view assetName = {}) {
        if (const Ref<TextAsset> asset = ConfigUtility::LoadText(path, assetName)) {
            Fill(asset->text, path);
        }
    }

    void Fill(std::string_view text, std::string_view tableName) {
        ConfigUtility::FilleConfig(text, config, tableName);
        OnLoaded();
    }

    void Clear() { Fill({}, {}); }

    bool IsContain(const K& key) const { return config.Contains(key); }

    Ref<V> GetConfig(const K& key, bool isLogError = true) const {
        const Ref<V>* record = config.Find(key);
        if (!record && isLogError) {
            Log::Error("{0} no config key {1}", TypeName(typeid(V)), key);
        }
        return record ? *record : nullptr;
    }

    Ref<V> GetFirstConfig() const { return config.empty() ? nullptr : config.begin()->second; }

    /// For reading only.
    OrderedMap<K, Ref<V>> config;

protected:
    /// After every load; it must drop what it built before.
    virtual void OnLoaded() {}
};

/// The one table of a record type: `using StatusConfigMgr = ConfigMgrTemplate<std::uint32_t, StatusConfig>;`
template <class K, class V>
class ConfigMgrTemplate : public Singleton<ConfigMgrTemplate<K, V>>, public ConfigTable<K, V> {};

}  // namespace wm
