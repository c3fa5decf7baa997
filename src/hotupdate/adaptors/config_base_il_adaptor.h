#pragma once

#include "config/config_base.h"
#include "hotupdate/adaptors/il_adaptor.h"

namespace wm {

/// A table record whose class is a script's.
class ConfigBaseInheritanceILAdpator : public NamedILAdaptor<ConfigBase> {
public:
    /// The records of that class in a table's text, by key; a key of digits is an integer.
    static ScriptValue Fill(const ScriptValue& recordClass, std::string_view text,
                            std::string_view tableName);

    std::string_view GetFirstKeyName() const override;
    void LoadByLine() override;

    /// The base's own reading, which a script's reaches by `ConfigBase.LoadByLine(self, row)`: it makes the
    /// row the one that the readers read.
    void KeepRow(const TableRow& row) { SetCurrentRow(&row); }

private:
    mutable std::string keyName;
};

}  // namespace wm
