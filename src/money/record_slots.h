#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rollwell {

// The player files are sequences of 128-byte record slots, slot k (from 1)
// at byte (k - 1) × 128. A text record is a 16-bit little-endian length n
// (at most 126) and n bytes of Windows-1252 text; a number record is a
// 16-bit little-endian signed integer. The rest of a slot is zero padding.
inline constexpr std::size_t recordSlotSize = 128;
inline constexpr std::size_t maxTextRecordLength = recordSlotSize - 2;

// Reads records from a file's bytes. A slot past the end of the file reads
// as the empty text or 0; a record cut short by the end of the file, or a
// length over 126, is damaged and reads as nothing.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    // Slots that begin inside the file.
    std::size_t slotCount() const { return (bytes_.size() + recordSlotSize - 1) / recordSlotSize; }
    // The text in UTF-8.
    std::optional<std::string> text(std::size_t slot) const;
    std::optional<std::int16_t> number(std::size_t slot) const;

private:
    std::optional<std::uint16_t> word(std::size_t offset) const;
    std::string_view bytes_;
};

// Builds a file of whole slots: each call appends the next slot.
class RecordWriter {
public:
    // UTF-8 text, stored in Windows-1252 and cut to 126 bytes.
    void text(std::string_view utf8);
    // Numbers beyond the 16-bit range are held at its ends.
    void number(int value);
    const std::string& bytes() const { return bytes_; }

private:
    void slot(std::string_view record);
    std::string bytes_;
};

}  // namespace rollwell
