#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Every operation of the data model that writes more than one row runs as one transaction of
// the loaded file (dao::Transaction; one opened inside another is a savepoint of it): when a
// write fails part-way the file is left as it was, the database's error passes to the caller,
// and what the operation changed in memory goes back with the file through the steps below.
namespace model {

// Whether a transaction of the loaded file is open, so that what is written now may still be
// rolled back.
bool InOpenChange();

// A step that puts memory back in step with the loaded file should the transaction (or
// savepoint) open now roll back; dropped when no transaction is open.
void OnRollback(std::function<void()> undo);

// A part of a data-model object's state that follows the file: the changed mark that a save
// clears, the deleted mark that a delete sets, a cached list that adding or deleting a row
// changes. Changed with a write (SetWithWrite, or KeepForRollback before a change in place),
// it returns to its value from before the write when the transaction of the write rolls back,
// so no object calls itself saved, or its row deleted, when the file does not hold it so. A
// plain assignment changes memory only. The value lives apart from its object, so a rollback
// after the object is gone touches nothing: a list from the start (a reference to it stays
// good), a mark from its first write inside a transaction (most objects are read and never
// written, and need no room apart).
template <typename T> class FileBound
{
    static constexpr bool Small = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*);

public:
    FileBound() : FileBound(T{}) {}
    FileBound(T value)
    {
        if constexpr (Small)
            m_inline = value;
        else
            m_apart = std::make_shared<T>(std::move(value));
    }
    // A copy has a value of its own.
    FileBound(const FileBound& other) : FileBound(other.Get()) {}
    FileBound& operator=(const FileBound& other)
    {
        Mutable() = other.Get();
        return *this;
    }
    FileBound& operator=(T value)
    {
        Mutable() = std::move(value);
        return *this;
    }

    operator const T&() const { return Get(); }
    const T& Get() const { return m_apart ? *m_apart : m_inline; }
    // For a change in place; call KeepForRollback first when the change follows a write.
    T& Mutable() { return m_apart ? *m_apart : m_inline; }

    void SetWithWrite(T value)
    {
        KeepForRollback();
        Mutable() = std::move(value);
    }
    // Registers the value as it stands now for a rollback of the open transaction.
    void KeepForRollback()
    {
        if (!InOpenChange())
            return;
        if (!m_apart)
            m_apart = std::make_shared<T>(m_inline);
        OnRollback([held = std::weak_ptr<T>(m_apart), before = *m_apart]() mutable {
            if (const std::shared_ptr<T> value = held.lock())
                *value = std::move(before);
        });
    }

private:
    T m_inline{};               // a mark's value until it lives apart
    std::shared_ptr<T> m_apart; // the value, once it lives apart
};

} // namespace model
