/*
 * Packs a report page into a compact byte string and a list of its distinct text blocks, and
 * builds the page again from them. The constructor writes the item count, then for each item a
 * kind byte, a mask of the fields that differ from their defaults, those fields' values and, where
 * there is one, the index of its block. Unpacked walks the same bytes with one moving pointer, so
 * both must handle the fields in the same order. Nothing in the bytes marks where an item begins,
 * so one misread field would shift all that follows.
 */
#include "platform/print/StoredPage.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace print {

namespace {

// The fields of an item, each a bit of the mask that tells which an item has away from their
// defaults; the fields of a text item come first, so that its mask is short.
enum Field {
    // X to Y2 also index the arrays of doubles in the constructor and in Unpacked, so a field
    // added or moved here must move there too. The first seven, up to ClipHeight, fit a mask of
    // one byte.
    X,
    Y,
    To,
    ClipX,
    ClipY,
    ClipWidth,
    ClipHeight,
    From,
    Rotation,
    X1,
    Y1,
    X2,
    Y2,
    // PenColour to BrushStyle index the integer arrays, less PenColour.
    PenColour,
    PenWidth,
    PenStyle,
    BrushColour,
    BrushStyle,
    // Header has no value in the bytes: its bit is the value itself.
    Header,
    Block,
};

// How a number is held: the first byte tells which.
enum Tag : char { Int8, Int16, Int32, Int64, Float, Double };

// Seven bits to a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
void PutVarint(QByteArray& out, quint64 value)
{
    while (value >= 0x80) {
        out += char((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += char(value);
}

// Leaves the pointer just behind the number. It stops only at a byte with a clear top bit, so it
// must start where PutVarint did.
quint64 GetVarint(const char*& at)
{
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        value |= quint64(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
}

template <typename T> void PutRaw(QByteArray& out, Tag tag, T value)
{
    out += tag;
    // The bytes are in the machine's own order, which GetRaw relies on.
    out.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof value));
}

template <typename T> T GetRaw(const char*& at)
{
    T value;
    // Copied rather than read through a cast pointer, as the value may lie at an unaligned
    // address.
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void PutInteger(QByteArray& out, qint64 value)
{
    // With its tag a value takes 2, 3, 5 or 9 bytes: 100 takes 2 and 200, beyond a qint8, takes 3.
    if (value >= INT8_MIN && value <= INT8_MAX)
        PutRaw(out, Int8, qint8(value));
    else if (value >= INT16_MIN && value <= INT16_MAX)
        PutRaw(out, Int16, qint16(value));
    else if (value >= INT32_MIN && value <= INT32_MAX)
        PutRaw(out, Int32, qint32(value));
    else
        PutRaw(out, Int64, value);
}

// A whole number as the smallest integer that holds it, else a float where that is exact (a
// -0 keeps its sign), else as it is.
void PutNumber(QByteArray& out, double value)
{
    // 720 is held in 3 bytes, 0.5 as a float in 5, 0.1 as a double in 9. Testing for finite values
    // first keeps infinities and NaN away from the integer cast.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) <= INT32_MAX &&
        !(value == 0 && std::signbit(value))) {
        PutInteger(out, qint64(value));
        return;
    }
    const auto single = float(value);
    // A NaN equals nothing, itself included, so it is held as a double.
    if (double(single) == value)
        PutRaw(out, Float, single);
    else
        PutRaw(out, Double, value);
}

// A number as PutNumber or PutInteger held it, as a T.
template <typename T> T Get(const char*& at)
{
    switch (Tag(*at++)) {
    case Int8:
        return T(GetRaw<qint8>(at));
    case Int16:
        return T(GetRaw<qint16>(at));
    case Int32:
        return T(GetRaw<qint32>(at));
    case Int64:
        return T(GetRaw<qint64>(at));
    case Float:
        return T(GetRaw<float>(at));
    case Double:
        break;
    }
    return T(GetRaw<double>(at));
}

// Whether a number differs from 0 by as much as a bit (a -0 does).
bool Set(double value)
{
    // Compared with 0 as a number, a -0 would count as unset and come back as +0.
    return std::bit_cast<quint64>(value) != 0;
}

} // namespace

StoredPage::StoredPage(const ReportPage& page)
    : m_number(page.number), m_width(page.width), m_height(page.height), m_header(page.header)
{
    // Supplies the defaults of pen and brush. Unpacked leaves unset ones as a new PageItem has
    // them, so the two agree without storing the defaults.
    const PageItem none;
    // Blocks are told apart by address, not content: items sharing a block share one entry, while
    // equal blocks held separately get one each.
    std::unordered_map<const TextBlock*, quint64> listed;
    // 24 bytes an item is only an estimate; the squeeze at the end gives back what was not used.
    m_items.reserve(qsizetype(page.items.size()) * 24);
    PutVarint(m_items, page.items.size());
    for (const PageItem& item : page.items) {
        const double numbers[] = {item.x,
                                  item.y,
                                  item.to,
                                  item.clip.x(),
                                  item.clip.y(),
                                  item.clip.width(),
                                  item.clip.height(),
                                  item.from,
                                  item.rotation,
                                  item.x1,
                                  item.y1,
                                  item.x2,
                                  item.y2};
        quint64 mask = 0;
        // These are measured against 0, not against a new item's values, since Unpacked assigns
        // all thirteen, with 0 for those unset.
        for (int f = X; f <= Y2; ++f)
            if (Set(numbers[f]))
                mask |= quint64(1) << f;
        const qint64 integers[] = {item.pen.colour, item.pen.width, qint64(item.pen.style),
                                   item.brush.colour, qint64(item.brush.style)};
        const qint64 defaults[] = {none.pen.colour, none.pen.width, qint64(none.pen.style),
                                   none.brush.colour, qint64(none.brush.style)};
        for (int f = PenColour; f <= BrushStyle; ++f)
            if (integers[f - PenColour] != defaults[f - PenColour])
                mask |= quint64(1) << f;
        if (item.header)
            mask |= quint64(1) << Header;
        if (item.block)
            mask |= quint64(1) << Block;
        m_items += char(item.kind);
        PutVarint(m_items, mask);
        for (int f = X; f <= Y2; ++f)
            if (mask & (quint64(1) << f))
                PutNumber(m_items, numbers[f]);
        for (int f = PenColour; f <= BrushStyle; ++f)
            if (mask & (quint64(1) << f))
                PutInteger(m_items, integers[f - PenColour]);
        if (item.block) {
            // The size is taken before the block is added, so it is the index the block is about
            // to get; for a block already listed the earlier index stays.
            const auto [at, added] = listed.try_emplace(item.block.get(), m_blocks.size());
            if (added)
                m_blocks.push_back(item.block);
            PutVarint(m_items, at->second);
        }
    }
    m_items.squeeze();
    m_blocks.shrink_to_fit();
}

ReportPage StoredPage::Unpacked() const
{
    ReportPage page;
    page.number = m_number;
    page.width = m_width;
    page.height = m_height;
    page.header = m_header;
    const char* at = m_items.constData();
    const quint64 count = GetVarint(at);
    page.items.resize(count);
    for (PageItem& item : page.items) {
        item.kind = PageItem::Kind(*at++);
        const quint64 mask = GetVarint(at);
        // Zeroed so that a field whose bit is clear reads as 0.
        double numbers[Y2 + 1] = {};
        for (int f = X; f <= Y2; ++f)
            if (mask & (quint64(1) << f))
                numbers[f] = Get<double>(at);
        item.x = numbers[X];
        item.y = numbers[Y];
        item.to = numbers[To];
        item.clip = QRectF(numbers[ClipX], numbers[ClipY], numbers[ClipWidth], numbers[ClipHeight]);
        item.from = numbers[From];
        item.rotation = numbers[Rotation];
        item.x1 = numbers[X1];
        item.y1 = numbers[Y1];
        item.x2 = numbers[X2];
        item.y2 = numbers[Y2];
        // Each value must be read when its bit is set, and only then, to keep the pointer in step
        // with the bytes.
        if (mask & (quint64(1) << PenColour))
            item.pen.colour = long(Get<qint64>(at));
        if (mask & (quint64(1) << PenWidth))
            item.pen.width = int(Get<qint64>(at));
        if (mask & (quint64(1) << PenStyle))
            item.pen.style = draw::PenStyle(Get<qint64>(at));
        if (mask & (quint64(1) << BrushColour))
            item.brush.colour = long(Get<qint64>(at));
        if (mask & (quint64(1) << BrushStyle))
            item.brush.style = draw::BrushStyle(Get<qint64>(at));
        item.header = mask & (quint64(1) << Header);
        // Items that shared a block on the packed page share it again here.
        if (mask & (quint64(1) << Block))
            item.block = m_blocks[size_t(GetVarint(at))];
    }
    return page;
}

} // namespace print
