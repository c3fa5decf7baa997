/*
 * Gives code that knows only void pointers and Record a way to handle fields of a concrete record
 * type T. The static functions of Embedded are collected into constant EmbeddedAccess tables next
 * to T's descriptor. Their casts are unchecked, so each pointer passed in must really lead to a
 * Ref<T> or a List<Ref<T>>.
 */
#pragma once

#include <cstddef>
#include <memory>

#include "protocol/record_type.h"
#include "protocol/record_writer_internal.h"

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

    static Ref<Record> Get(const void* slot) { return *static_cast<const Slot*>(slot); }

    static void Set(void* slot, const Ref<Record>& record) {
        *static_cast<Slot*>(slot) = Slot(std::static_pointer_cast<T>(record.Shared()));
    }

    static Record& Fill(void* slot) {
        Slot& ref = *static_cast<Slot*>(slot);
        // A record already in the slot is kept, so filling it twice adds to the same one.
        if (!ref) {
            ref = MakeRef<T>();
        }
        return *ref.Get();
    }

    static std::size_t Count(const void* list) { return static_cast<const Slots*>(list)->size(); }

    // Takes a const list yet returns a writable slot, so one function serves both reading and
    // writing. The index is not checked here.
    static void* SlotAt(const void* list, std::size_t index) {
        return const_cast<Slot*>(static_cast<const Slots*>(list)->Items().data() + index);
    }

    static void Resize(void* list, std::size_t count) { static_cast<Slots*>(list)->resize(count); }

    static void Grow(void* list, std::size_t count) {
        auto& slots = static_cast<Slots*>(list)->Items();
        // One allocation holds all the new records. Each reference shares ownership of the whole
        // block, which is freed only when the last of them goes.
        const std::shared_ptr<T[]> block = std::make_shared<T[]>(count);
        slots.reserve(slots.size() + count);
        for (std::size_t index = 0; index < count; ++index) {
            slots.emplace_back(std::shared_ptr<T>(block, &block[index]));
        }
    }
};

template <class T, class E = Embedded<T>>
constexpr EmbeddedAccess kInSlot{&T::kType, E::Get, E::Set, E::Fill};

template <class T, class E = Embedded<T>>
constexpr EmbeddedAccess kInList{&T::kType, E::Get, E::Set, E::Fill, E::Count, E::SlotAt, E::Resize, E::Grow};

/// The generated encoder of a `T`, for its type's table. Inlined, which spares a message one call.
template <class T>
char* Encode(const Record& record, RecordWriter& writer, char* at, int depth) {
    [[clang::always_inline]] return EncodeFields(static_cast<const T&>(record), writer, at, depth);
}

}  // namespace wm::tables
