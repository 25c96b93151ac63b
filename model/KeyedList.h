#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A failure of the data model itself (not of the database): a key missing from a cached list,
// a key added twice, a damaged objectives chain. It passes to the calling worksheet or report
// like a database error.
class ModelError : public std::runtime_error
{
public:
    // The numbers of the list errors, as the collection objects of the original numbered them.
    static constexpr int InvalidKey = 5;     // no entry under the key, or a position out of range
    static constexpr int DuplicateKey = 457; // a key already stored in the list

    ModelError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
    {
    }
    int Number() const { return m_number; }
    QString Description() const { return m_message; }

private:
    int m_number;
    QString m_message;
};

// The collection key of an object in a keyed list: the letter "k" followed by its decimal key
// (the object of key 291 is stored under k291).
inline QString CollectionKey(qint32 key)
{
    return QStringLiteral("k") + QString::number(key);
}

// An ordered list of shared objects, each stored under its collection key. The order is the
// order of adding; positions run from 1. Copying a list copies the references, so both lists
// share the same objects (as every list built from a cached tree does).
template <typename T> class KeyedList
{
public:
    using Entry = std::shared_ptr<T>;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // Appends item under the collection key of key; a key already stored is a DuplicateKey error.
    void Add(qint32 key, Entry item) { Add(CollectionKey(key), std::move(item)); }
    void Add(const QString& collectionKey, Entry item)
    {
        if (m_index.contains(collectionKey))
            throw ModelError(ModelError::DuplicateKey,
                             QStringLiteral("This key is already associated with an element of "
                                            "this collection: ") +
                                 collectionKey);
        m_index.insert(collectionKey, item);
        m_keys.push_back(collectionKey);
        m_items.push_back(std::move(item));
    }

    bool Contains(qint32 key) const { return m_index.contains(CollectionKey(key)); }
    bool Contains(const QString& collectionKey) const { return m_index.contains(collectionKey); }

    // The object under the key; a missing key is an InvalidKey error.
    const Entry& Item(qint32 key) const { return Item(CollectionKey(key)); }
    const Entry& Item(const QString& collectionKey) const
    {
        const auto it = m_index.constFind(collectionKey);
        if (it == m_index.constEnd())
            throw ModelError(ModelError::InvalidKey,
                             QStringLiteral("Invalid procedure call or argument: no element "
                                            "under the key ") +
                                 collectionKey);
        return *it;
    }
    // The object under the key, or nullptr when there is none.
    Entry Find(qint32 key) const { return m_index.value(CollectionKey(key)); }

    // The object at a position from 1 to Count; another position is an InvalidKey error.
    const Entry& At(int position) const
    {
        if (position < 1 || position > Count())
            throw ModelError(ModelError::InvalidKey,
                             QStringLiteral("Invalid procedure call or argument: no element at "
                                            "position ") +
                                 QString::number(position));
        return m_items[static_cast<size_t>(position - 1)];
    }
    // The collection key of the entry at a position from 1 to Count.
    const QString& KeyAt(int position) const
    {
        At(position);
        return m_keys[static_cast<size_t>(position - 1)];
    }

    // Removes the entry under the key; a missing key is an InvalidKey error.
    void Remove(qint32 key) { Remove(CollectionKey(key)); }
    void Remove(const QString& collectionKey)
    {
        if (!m_index.remove(collectionKey))
            throw ModelError(ModelError::InvalidKey,
                             QStringLiteral("Invalid procedure call or argument: no element "
                                            "under the key ") +
                                 collectionKey);
        for (size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == collectionKey) {
                m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
                m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    void Clear()
    {
        m_items.clear();
        m_keys.clear();
        m_index.clear();
    }

    // Range-for over the objects in list order.
    typename std::vector<Entry>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<Entry> m_items;
    std::vector<QString> m_keys;
    QHash<QString, Entry> m_index;
};
