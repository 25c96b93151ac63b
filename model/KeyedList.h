#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// A failure of the data model itself (not of the database): a key missing from a cached list,
// a key added twice, a damaged objectives chain. It passes to the calling worksheet or report
// like a database error.
class ModelError : public std::runtime_error
{
public:
    // The numbers of the list errors, the numbers the collection errors of the analysis carry in
    // the trace and error logs.
    static constexpr int InvalidKey = 5;     // no entry under the key, or a position out of range
    static constexpr int DuplicateKey = 457; // a key already stored in the list
    static constexpr int NotInEdition = 445; // a member the running edition does not have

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

// The key whose collection key the text is ("k291" for 291), or none for any other text.
inline std::optional<qint32> KeyOfCollectionKey(const QString& collectionKey)
{
    if (collectionKey.size() < 2 || collectionKey.front() != QLatin1Char('k'))
        return std::nullopt;
    bool ok = false;
    const qint32 key = QStringView(collectionKey).mid(1).toInt(&ok);
    if (!ok || CollectionKey(key) != collectionKey)
        return std::nullopt;
    return key;
}

// A number that changes with every change of any keyed list's membership.
inline quint64 NextListRevision()
{
    static std::atomic<quint64> revisions{0};
    return ++revisions;
}

// New objects of a list made all at once, in one allocation: each is shared on its own, and
// the block goes when the last of them does. For objects that hold no share of one another.
template <typename T> class SharedBlock
{
public:
    explicit SharedBlock(size_t count) : m_block(new T[count]) {}
    std::shared_ptr<T> operator[](size_t i) const
    {
        return std::shared_ptr<T>(m_block, &m_block[i]);
    }

private:
    std::shared_ptr<T[]> m_block;
};

// An ordered list of shared objects, each stored under its collection key. The order is the
// order of adding; positions run from 1. Copying a list copies the references, so both lists
// share the same objects (as every list built from a cached tree does). Entries stored under the
// collection key of a number are filed by the number, and their key text is made only when
// asked for.
template <typename T> class KeyedList
{
public:
    using Entry = std::shared_ptr<T>;

    KeyedList() = default;
    KeyedList(const KeyedList&) = default;
    KeyedList& operator=(const KeyedList&) = default;
    // A list moved from is left empty, under a revision of its own.
    KeyedList(KeyedList&& other) noexcept { *this = std::move(other); }
    KeyedList& operator=(KeyedList&& other) noexcept
    {
        if (this != &other) {
            m_items = std::move(other.m_items);
            m_numbers = std::move(other.m_numbers);
            m_keys = std::move(other.m_keys);
            m_named = std::move(other.m_named);
            m_numbered = std::move(other.m_numbered);
            m_revision = other.m_revision;
            other.Clear();
        }
        return *this;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Changes with every Add, Remove and Clear, and differs between lists: what is computed
    // from a list's members holds while it stays the same.
    quint64 Revision() const { return m_revision; }

    // Appends item under the collection key of key; a key already stored is a DuplicateKey error.
    void Add(qint32 key, Entry item) { AddNumbered(key, QString(), std::move(item)); }
    void Add(const QString& collectionKey, Entry item)
    {
        if (const std::optional<qint32> key = KeyOfCollectionKey(collectionKey)) {
            AddNumbered(*key, collectionKey, std::move(item));
            return;
        }
        if (m_named.contains(collectionKey))
            DuplicateKey(collectionKey);
        m_named.insert(collectionKey, item);
        Append(std::nullopt, collectionKey, std::move(item));
    }

    // Room for count entries in all, so that adding up to them moves nothing already stored.
    void Reserve(int count)
    {
        const auto n = static_cast<size_t>(count);
        m_items.reserve(n);
        m_numbers.reserve(n);
        m_keys.reserve(n);
        m_numbered.reserve(count);
    }

    bool Contains(qint32 key) const { return m_numbered.contains(key); }
    bool Contains(const QString& collectionKey) const
    {
        if (const std::optional<qint32> key = KeyOfCollectionKey(collectionKey))
            return m_numbered.contains(*key);
        return m_named.contains(collectionKey);
    }

    // The object under the key; a missing key is an InvalidKey error.
    const Entry& Item(qint32 key) const
    {
        const auto it = m_numbered.constFind(key);
        if (it == m_numbered.constEnd())
            NoElement(CollectionKey(key));
        return *it;
    }
    const Entry& Item(const QString& collectionKey) const
    {
        if (const std::optional<qint32> key = KeyOfCollectionKey(collectionKey)) {
            const auto it = m_numbered.constFind(*key);
            if (it == m_numbered.constEnd())
                NoElement(collectionKey);
            return *it;
        }
        const auto it = m_named.constFind(collectionKey);
        if (it == m_named.constEnd())
            NoElement(collectionKey);
        return *it;
    }
    // The object under the key, or nullptr when there is none.
    Entry Find(qint32 key) const { return m_numbered.value(key); }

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
        const size_t i = static_cast<size_t>(position - 1);
        if (m_keys[i].isNull())
            m_keys[i] = CollectionKey(*m_numbers[i]);
        return m_keys[i];
    }

    // Removes the entry under the key; a missing key is an InvalidKey error.
    void Remove(qint32 key)
    {
        if (!m_numbered.remove(key))
            NoElement(CollectionKey(key));
        for (size_t i = 0; i < m_numbers.size(); ++i) {
            if (m_numbers[i] == key) {
                Erase(i);
                break;
            }
        }
    }
    void Remove(const QString& collectionKey)
    {
        if (const std::optional<qint32> key = KeyOfCollectionKey(collectionKey)) {
            if (!m_numbered.contains(*key))
                NoElement(collectionKey);
            Remove(*key);
            return;
        }
        if (!m_named.remove(collectionKey))
            NoElement(collectionKey);
        for (size_t i = 0; i < m_keys.size(); ++i) {
            if (!m_numbers[i] && m_keys[i] == collectionKey) {
                Erase(i);
                break;
            }
        }
    }
    void Clear()
    {
        m_items.clear();
        m_numbers.clear();
        m_keys.clear();
        m_named.clear();
        m_numbered.clear();
        m_revision = NextListRevision();
    }

    // Range-for over the objects in list order.
    typename std::vector<Entry>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_items.end(); }

private:
    [[noreturn]] static void DuplicateKey(const QString& collectionKey)
    {
        throw ModelError(ModelError::DuplicateKey,
                         QStringLiteral("This key is already associated with an element of "
                                        "this collection: ") +
                             collectionKey);
    }
    [[noreturn]] static void NoElement(const QString& collectionKey)
    {
        throw ModelError(ModelError::InvalidKey,
                         QStringLiteral("Invalid procedure call or argument: no element "
                                        "under the key ") +
                             collectionKey);
    }
    // keyText: the collection key as given, or null to make it when asked for.
    void AddNumbered(qint32 key, const QString& keyText, Entry item)
    {
        // One look in the hash: a slot that was there already is a key stored before.
        const auto before = m_numbered.size();
        Entry& slot = m_numbered[key];
        if (m_numbered.size() == before)
            DuplicateKey(keyText.isNull() ? CollectionKey(key) : keyText);
        slot = item;
        Append(key, keyText, std::move(item));
    }
    void Append(std::optional<qint32> number, const QString& keyText, Entry item)
    {
        m_items.push_back(std::move(item));
        m_numbers.push_back(number);
        m_keys.push_back(keyText);
        m_revision = NextListRevision();
    }
    void Erase(size_t i)
    {
        const auto at = static_cast<std::ptrdiff_t>(i);
        m_items.erase(m_items.begin() + at);
        m_numbers.erase(m_numbers.begin() + at);
        m_keys.erase(m_keys.begin() + at);
        m_revision = NextListRevision();
    }

    // Parallel, in list order: the object, the number it is filed under (none for a key that is
    // no number's), and its key text (null for a number's until asked for).
    std::vector<Entry> m_items;
    std::vector<std::optional<qint32>> m_numbers;
    mutable std::vector<QString> m_keys;
    QHash<QString, Entry> m_named;   // the entries under a key that is no number's
    QHash<qint32, Entry> m_numbered; // the entries under a number's key, by the number
    quint64 m_revision = NextListRevision();
};
