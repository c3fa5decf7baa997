#pragma once

#include <functional>

#include "engine/base/list.h"
#include "net/net_mgr.h"
#include "protocol/reflection.h"

namespace wm::test {

struct MessageKind {
    MsgTypes type;
    const RecordType* record;
};

/// Every message that a server may send, with the record that is its body.
List<MessageKind> ServerMessages();

/// Valid records with arbitrary values: mostly small ones, which name real rows and objects, and extremes.
class RecordForger {
public:
    /// Makes every choice: a number below `count`. Zeros leave the fields out.
    using Picker = std::function<int(int count)>;

    explicit RecordForger(Picker pick) : pick(std::move(pick)) {}

    /// Hands the client a forged message. What a handler throws is logged.
    void Deliver(const MessageKind& kind);

private:
    Ref<Record> Forge(const RecordType& type, int depth);
    FieldValue ValueFor(const FieldInfo& field, int depth);

    template <class T>
    T OneOf(const List<T>& values) {
        return values[pick(values.Count())];
    }

    Picker pick;
};

}  // namespace wm::test
