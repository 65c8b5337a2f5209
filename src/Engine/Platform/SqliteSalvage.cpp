/*
 * Recovers preference rows from a damaged database by reading the bytes of the file and its
 * journal directly, without SQLite. It first builds a map from page number to page image, in which
 * committed journal pages replace those of the file. Then it looks at each page on its own,
 * without following the tree that links them, so a broken inner page does not hide the leaves. A
 * record is taken only if it has the exact shape of a preferences row.
 */
#include "Engine/Platform/SqliteSalvage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <system_error>

namespace Engine {
namespace {

using Byte = unsigned char;

// A store is a few hundred rows; a damaged file of any size is read this far.
constexpr std::size_t MAX_READ_BYTES = std::size_t{32} << 20;
// The array's closing zero is part of the 16 bytes compared, as the file header holds it too.
constexpr char FILE_MAGIC[] = "SQLite format 3";
constexpr std::uint32_t WAL_MAGIC = 0x377f0682;  // the low bit tells the checksum order
constexpr std::size_t FILE_HEADER_BYTES = 100;
constexpr std::size_t WAL_HEADER_BYTES = 32;
constexpr std::size_t WAL_FRAME_HEADER_BYTES = 24;
constexpr Byte TABLE_LEAF_PAGE = 0x0D;
constexpr std::size_t DEFAULT_PAGE_SIZE = 4096;

// Gives an empty string for a missing file, which the caller treats as having no pages. The result
// is cut to the bytes that really arrived, in case a read stops early.
std::string ReadUpTo(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, MAX_READ_BYTES)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

// Takes at most four bytes, or the first ones would be shifted out. The bytes 10 00 give 4096.
std::uint32_t BigEndian(const Byte* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
    return value;
}

// A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
// 992.
bool IsPageSize(std::size_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// SQLite's variable-length integer: up to eight 7-bit groups, then a full byte.
bool ReadVarint(const Byte*& at, const Byte* end, std::uint64_t& value) {
    // The high bit says that another byte follows: 81 00 gives 1, then 1 * 128 + 0 = 128. On
    // failure the position may already have moved, so callers drop the record.
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end) return false;
        const Byte byte = *at++;
        // The ninth byte gives all eight bits, which makes 8 * 7 + 8 = 64.
        if (i == 8) {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// One column of a record by its serial type; false when it does not fit.
bool ReadColumn(std::uint64_t serial, const Byte*& at, const Byte* end, SalvagedRow::Value& value, bool& isText) {
    isText = false;
    // Indexed by serial type; 5 and 6 break the pattern with six and eight bytes.
    static constexpr int INTEGER_BYTES[] = {0, 1, 2, 3, 4, 6, 8};
    if (serial == 0) {
        value = std::monostate{};
    } else if (serial <= 6) {
        const int bytes = INTEGER_BYTES[serial];
        if (end - at < bytes) return false;
        std::uint64_t raw = 0;
        for (int i = 0; i < bytes; ++i) raw = (raw << 8) | at[i];
        // Sign-extend from the stored width.
        const int unused = 64 - 8 * bytes;
        // One byte FF is moved up by 56 bits and back down, which copies its sign bit and gives
        // -1.
        value = static_cast<std::int64_t>(raw << unused) >> unused;
        at += bytes;
    } else if (serial == 7) {
        if (end - at < 8) return false;
        std::uint64_t raw = 0;
        for (int i = 0; i < 8; ++i) raw = (raw << 8) | at[i];
        double number = 0;
        std::memcpy(&number, &raw, sizeof number);
        value = number;
        at += 8;
    } else if (serial == 8 || serial == 9) {
        // These two stand for the numbers 0 and 1 and take no bytes in the record.
        value = static_cast<std::int64_t>(serial - 8);
    } else if (serial >= 12) {
        // Odd serials are text and even ones blobs: 23 is a text of (23 - 12) / 2 = 5 bytes, 22 a
        // blob of the same length.
        const std::uint64_t length = (serial - 12) / 2;
        if (static_cast<std::uint64_t>(end - at) < length) return false;
        isText = serial % 2 == 1;
        value = std::string(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
        at += length;
    } else {
        return false;  // 10 and 11 are reserved
    }
    return true;
}

// Mirrors what the store's getters accept: an integer within int range for 0, a number or NULL for
// 1, text or a blob for 2.
bool FitsType(int type, const SalvagedRow::Value& value) {
    switch (type) {
        case 0:
            return std::holds_alternative<std::int64_t>(value) &&
                   std::get<std::int64_t>(value) >= std::numeric_limits<int>::min() &&
                   std::get<std::int64_t>(value) <= std::numeric_limits<int>::max();
        case 1: return !std::holds_alternative<std::string>(value);
        case 2: return std::holds_alternative<std::string>(value);
        default: return false;
    }
}

// A record of exactly (key text, type 0 to 2, a value of that type).
std::optional<SalvagedRow> ReadRow(const Byte* at, const Byte* end) {
    // The key "vol" with type 0 and value 5 is 04 13 08 01, then the three letters, then 05. The
    // leading 4 counts itself, so the header's end is measured from start and not from the
    // position after it.
    const Byte* start = at;
    std::uint64_t headerBytes = 0;
    if (!ReadVarint(at, end, headerBytes) || headerBytes > static_cast<std::uint64_t>(end - start)) return std::nullopt;
    const Byte* headerEnd = start + headerBytes;
    std::uint64_t serials[3];
    int columns = 0;
    while (at < headerEnd) {
        std::uint64_t serial = 0;
        // Reading stops at the header's end, so a serial that runs past it rejects the record, as
        // does a fourth column.
        if (columns == 3 || !ReadVarint(at, headerEnd, serial)) return std::nullopt;
        serials[columns++] = serial;
    }
    if (columns != 3) return std::nullopt;
    at = headerEnd;
    SalvagedRow::Value key;
    SalvagedRow::Value type;
    SalvagedRow row;
    bool keyIsText = false;
    bool ignored = false;
    // The three columns must use up the record exactly; leftover bytes mean that this is something
    // else.
    if (!ReadColumn(serials[0], at, end, key, keyIsText) || !ReadColumn(serials[1], at, end, type, ignored) ||
        !ReadColumn(serials[2], at, end, row.value, ignored) || at != end) {
        return std::nullopt;
    }
    if (!keyIsText || std::get<std::string>(key).empty() || !std::holds_alternative<std::int64_t>(type)) return std::nullopt;
    const std::int64_t typeNumber = std::get<std::int64_t>(type);
    if (typeNumber < 0 || typeNumber > 2) return std::nullopt;
    row.key = std::get<std::string>(key);
    row.type = static_cast<int>(typeNumber);
    if (!FitsType(row.type, row.value)) return std::nullopt;
    return row;
}

// The page header sits at headerAt, with the cell count at its byte 3 and an array of two-byte
// cell offsets after its 8 bytes. Index pages carry another type byte and are passed over.
void ReadLeafPage(const Byte* page, std::size_t usable, std::size_t headerAt, std::map<std::string, SalvagedRow>& rows) {
    if (headerAt + 8 > usable || page[headerAt] != TABLE_LEAF_PAGE) return;
    const std::size_t cells = BigEndian(page + headerAt + 3, 2);
    const std::size_t pointers = headerAt + 8;
    if (pointers + 2 * cells > usable) return;
    const std::size_t maxLocal = usable - 35;  // longer payloads spill to overflow pages
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t offset = BigEndian(page + pointers + 2 * cell, 2);
        // A cell cannot lie inside the header or the offset array. A bad cell is skipped alone, so
        // the others on the page still count.
        if (offset < pointers + 2 * cells || offset >= usable) continue;
        const Byte* at = page + offset;
        const Byte* end = page + usable;
        std::uint64_t payload = 0;
        std::uint64_t rowid = 0;
        // The rowid is read just to step over it; the record starts behind it.
        if (!ReadVarint(at, end, payload) || !ReadVarint(at, end, rowid)) continue;
        if (payload > maxLocal || payload > static_cast<std::uint64_t>(end - at)) continue;
        // When a key turns up twice, the row read last wins, and pages are visited by rising
        // number.
        if (auto row = ReadRow(at, at + payload)) rows[row->key] = std::move(*row);
    }
}

}  // namespace

// Reads both files and changes neither. It must run while the journal still has its usual name
// beside the file, so Open calls it before moving anything.
std::vector<SalvagedRow> SalvagePreferencesRows(const std::filesystem::path& file) {
    const std::string fileBytes = ReadUpTo(file);
    std::filesystem::path walPath = file;
    walPath += "-wal";
    const std::string walBytes = ReadUpTo(walPath);
    const auto* db = reinterpret_cast<const Byte*>(fileBytes.data());
    const auto* wal = reinterpret_cast<const Byte*>(walBytes.data());

    // The page size from the file's header, else from the journal's, else SQLite's default.
    std::size_t pageSize = DEFAULT_PAGE_SIZE;
    std::size_t reserved = 0;
    const bool walHeaderSound = walBytes.size() >= WAL_HEADER_BYTES && (BigEndian(wal, 4) & ~1u) == WAL_MAGIC;
    if (fileBytes.size() >= FILE_HEADER_BYTES && std::memcmp(db, FILE_MAGIC, sizeof FILE_MAGIC) == 0) {
        const std::size_t stated = BigEndian(db + 16, 2);
        // 65536 does not fit into two bytes, so the format writes it as 1.
        const std::size_t size = stated == 1 ? 65536 : stated;
        if (IsPageSize(size)) {
            pageSize = size;
            // At least 480 bytes of a page must stay usable; with 512-byte pages a reserve of 32
            // or more is ignored.
            reserved = db[20] < pageSize - 480 ? db[20] : 0;
        }
    } else if (walHeaderSound && IsPageSize(BigEndian(wal + 8, 4))) {
        pageSize = BigEndian(wal + 8, 4);
    }

    std::map<std::uint32_t, const Byte*> pages;
    // Pages are numbered from 1, so offset 8192 with 4096-byte pages is page 3. A partial page at
    // the end is left out.
    for (std::size_t at = 0; at + pageSize <= fileBytes.size(); at += pageSize) {
        pages[static_cast<std::uint32_t>(at / pageSize + 1)] = db + at;
    }
    // Frames of the journal's current generation up to its last commit.
    if (walHeaderSound && BigEndian(wal + 8, 4) == pageSize) {
        const std::uint32_t salt1 = BigEndian(wal + 16, 4);
        const std::uint32_t salt2 = BigEndian(wal + 20, 4);
        std::vector<std::pair<std::uint32_t, const Byte*>> uncommitted;
        const std::size_t frameBytes = WAL_FRAME_HEADER_BYTES + pageSize;
        for (std::size_t at = WAL_HEADER_BYTES; at + frameBytes <= walBytes.size(); at += frameBytes) {
            const Byte* frame = wal + at;
            const std::uint32_t page = BigEndian(frame, 4);
            // The journal is overwritten from its start, so older frames can follow the current
            // ones. Their salts differ from the header's, and the first such frame ends the
            // reading.
            if (page == 0 || BigEndian(frame + 8, 4) != salt1 || BigEndian(frame + 12, 4) != salt2) break;
            uncommitted.emplace_back(page, frame + WAL_FRAME_HEADER_BYTES);
            // This field is nonzero only in the last frame of a commit, and until then pages are
            // held back. With frames for page 2, page 5 (commit) and page 2 again, the last one is
            // dropped.
            if (BigEndian(frame + 4, 4) == 0) continue;
            for (const auto& [number, image] : uncommitted) pages[number] = image;
            uncommitted.clear();
        }
    }

    std::map<std::string, SalvagedRow> rows;
    const std::size_t usable = pageSize - reserved;
    // The file header fills the first 100 bytes of page 1, so its page header starts behind it.
    for (const auto& [number, image] : pages) ReadLeafPage(image, usable, number == 1 ? FILE_HEADER_BYTES : 0, rows);
    std::vector<SalvagedRow> result;
    result.reserve(rows.size());
    for (auto& entry : rows) result.push_back(std::move(entry.second));
    return result;
}

}  // namespace Engine
