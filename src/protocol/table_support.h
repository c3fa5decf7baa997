#pragma once

#include <cstddef>
#include <memory>

#include "protocol/record_type.h"

// Only for the generated tables.
namespace wm::tables {

template <class T>
Record* Allocate() {
    return new T;
}

template <class T>
struct Embedded {
    using Slot = Ref<T>;
    using Slots = List<Ref<T>>;

    static std::size_t PeekSlot(const void* slot, std::size_t, RecordBatch& batch) {
        batch[0] = static_cast<const Slot*>(slot)->Get();
        return batch[0] ? 1 : 0;
    }

    static std::size_t PeekList(const void* list, std::size_t first, RecordBatch& batch) {
        const auto& slots = static_cast<const Slots*>(list)->Items();
        for (std::size_t index = 0; index < batch.size() && first + index < slots.size(); ++index) {
            batch[index] = slots[first + index].Get();
            __builtin_prefetch(batch[index]);
        }
        return slots.size();
    }

    static Ref<Record> Get(const void* slot) { return *static_cast<const Slot*>(slot); }

    static void Set(void* slot, const Ref<Record>& record) {
        *static_cast<Slot*>(slot) = Slot(std::static_pointer_cast<T>(record.Shared()));
    }

    static Record& Fill(void* slot) {
        Slot& ref = *static_cast<Slot*>(slot);
        if (!ref) {
            ref = MakeRef<T>();
        }
        return *ref.Get();
    }

    static std::size_t Count(const void* list) { return static_cast<const Slots*>(list)->size(); }

    static void* SlotAt(const void* list, std::size_t index) {
        return const_cast<Slot*>(static_cast<const Slots*>(list)->Items().data() + index);
    }

    static void Resize(void* list, std::size_t count) { static_cast<Slots*>(list)->resize(count); }

    static void Grow(void* list, std::size_t count) {
        auto& slots = static_cast<Slots*>(list)->Items();
        const std::shared_ptr<T[]> block = std::make_shared<T[]>(count);
        slots.reserve(slots.size() + count);
        for (std::size_t index = 0; index < count; ++index) {
            slots.emplace_back(std::shared_ptr<T>(block, &block[index]));
        }
    }
};

template <class T, class E = Embedded<T>>
constexpr EmbeddedAccess kInSlot{&T::kType, E::PeekSlot, E::Get, E::Set, E::Fill};

template <class T, class E = Embedded<T>>
constexpr EmbeddedAccess kInList{&T::kType, E::PeekList, E::Get,    E::Set, E::Fill,
                                 E::Count,  E::SlotAt,   E::Resize, E::Grow};

}  // namespace wm::tables
